// A box or dialog asked for while nothing is installed to show it (no window side, no test
// script) is a fault: it is written to the error output and agrees to nothing.
#include "platform/ColourDialog.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "support/CaseName.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Takes the seams' responders away for one test and collects what goes to the error output.
class NothingToShowIt : public ::testing::Test {
protected:
    // Each setter returns the responder it replaces, and passing {} leaves none, which is the
    // state under test. Keeping the old responders lets TearDown put back whatever the rest of the
    // suite installed.
    void SetUp() override
    {
        boxes_ = platform::setMessageBoxResponder({});
        fileDialogs_ = platform::setFileDialogResponder({});
        colourDialog_ = platform::setColourDialogResponder({});
        // errors() is a function-local static shared by every test of this fixture, so it must be
        // emptied before each test or earlier messages would change the counts.
        errors().clear();
        // A captureless lambda converts to the QtMessageHandler function pointer, which is why the
        // messages are stored in a static and not in a member. Only QtCriticalMsg is kept, so
        // other log output cannot change the count of one.
        previousHandler_ = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext&, const QString& message) {
                if (type == QtCriticalMsg)
                    errors() << message;
            });
    }
    void TearDown() override
    {
        // Restores the handler and responders in the reverse order from SetUp.
        qInstallMessageHandler(previousHandler_);
        platform::setColourDialogResponder(std::move(colourDialog_));
        platform::setFileDialogResponder(std::move(fileDialogs_));
        platform::setMessageBoxResponder(std::move(boxes_));
    }

    static QStringList& errors()
    {
        static QStringList said;
        return said;
    }

private:
    platform::MessageBoxResponder boxes_;
    platform::FileDialogResponder fileDialogs_;
    platform::ColourDialogResponder colourDialog_;
    QtMessageHandler previousHandler_ = nullptr;
};

// A button set and the answer expected when no box can be shown.
struct UnseenBox {
    const char* name;
    unsigned flags;
    int answer;
};

void PrintTo(const UnseenBox& c, std::ostream* os) { *os << c.name; }

class UnseenBoxes : public NothingToShowIt, public ::testing::WithParamInterface<UnseenBox> {};

TEST_P(UnseenBoxes, AreSaidOnTheErrorOutputAndAnsweredWithoutAgreeing)
{
    const UnseenBox& c = GetParam();
    // The message contains "\r", while the check below looks for "\n", so the carriage return must
    // come out as a line break on the error output. The title must appear in the message as well.
    EXPECT_EQ(platform::MessageBox(QStringLiteral("Found more than 500 pictures !\rOnly 500"),
                                   QStringLiteral("ERROR"), c.flags),
              c.answer);
    ASSERT_EQ(errors().size(), 1);
    EXPECT_TRUE(errors().front().contains(QLatin1String("ERROR"))) << qPrintable(errors().front());
    EXPECT_TRUE(errors().front().contains(QLatin1String("Found more than 500 pictures !\nOnly 500")))
        << qPrintable(errors().front());
}

INSTANTIATE_TEST_SUITE_P(
    ButtonSets, UnseenBoxes,
    ::testing::Values(UnseenBox{"Ok", platform::MB_OK | platform::MB_ICONERROR, platform::IDCANCEL},
                      UnseenBox{"OkCancel", platform::MB_OKCANCEL, platform::IDCANCEL},
                      UnseenBox{"YesNo", platform::MB_YESNO, platform::IDNO},
                      UnseenBox{"YesNoCancel", platform::MB_YESNOCANCEL, platform::IDCANCEL}),
    testsupport::CaseName());

// The mode, title and start folder of a dialog that nothing can show.
struct UnseenFileDialog {
    const char* name;
    platform::FileDialogMode mode;
    const char* title;
    const char* startDirectory;
};

void PrintTo(const UnseenFileDialog& c, std::ostream* os) { *os << c.name; }

class UnseenFileDialogs : public NothingToShowIt,
                          public ::testing::WithParamInterface<UnseenFileDialog> {};

// Cancelled means "": not the start folder either, which a folder picker would answer on OK.
TEST_P(UnseenFileDialogs, AreSaidOnTheErrorOutputAndCountAsCancelled)
{
    const UnseenFileDialog& c = GetParam();
    platform::FileDialogRequest request;
    request.mode = c.mode;
    request.title = QString::fromLatin1(c.title);
    request.directory = QString::fromLatin1(c.startDirectory);
    EXPECT_EQ(platform::runFileDialog(request), QString());
    ASSERT_EQ(errors().size(), 1);
    // The error line must contain the dialog's title so it says which dialog was asked for.
    EXPECT_TRUE(errors().front().contains(request.title)) << qPrintable(errors().front());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, UnseenFileDialogs,
    ::testing::Values(
        UnseenFileDialog{"Open", platform::FileDialogMode::Open, "Save command options", ""},
        UnseenFileDialog{"FolderPickerWithAStartFolder", platform::FileDialogMode::Directory,
                         "Please select a directory with your pictures !", "/"}),
    testsupport::CaseName());

TEST_F(NothingToShowIt, TheColourDialogIsSaidOnTheErrorOutputAndCountsAsCancelled)
{
    // The answer is an optional, and an empty one means cancelled, whatever starting colour was
    // passed in.
    EXPECT_FALSE(platform::runColourDialog(0x00FF00).has_value());
    ASSERT_EQ(errors().size(), 1);
    EXPECT_TRUE(errors().front().contains(QLatin1String("colour dialog")));
}

}  // namespace
