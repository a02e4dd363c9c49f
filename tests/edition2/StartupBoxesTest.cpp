// Both programs started for real in a folder of more than 500 pictures: the box that the main
// window's creation shows (its first thumbnail list) is seen by the user, over the main window.
#include "edition2/Startup2.h"
#include "platform/ProgramDir.h"
#include "support/FixedClock.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"
#include "windows/Startup.h"
#include "windows/TForm1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct StartedProgram {
    const char* name;
    std::function<int(QApplication&)> run;
};

void PrintTo(const StartedProgram& c, std::ostream* os) { *os << c.name; }

// A box as the user met it; its parent is only compared, never used after the program ends.
struct SeenBox {
    QString caption;
    QString text;
    const QWidget* parent = nullptr;
};

windows::TForm1* shownMainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<windows::TForm1*>(window); form && form->isVisible())
            return form;
    return nullptr;
}

class StartInAFolderOf501Pictures : public ::testing::TestWithParam<StartedProgram> {
protected:
    void TearDown() override
    {
        QDir::setCurrent(workingDirBefore);
        platform::setProgramDir(QString());
    }

    testsupport::TempTree tree;
    const QString workingDirBefore = QDir::currentPath();
};

TEST_P(StartInAFolderOf501Pictures, ShowsOneErrorBoxOwnedByTheMainWindow)
{
    platform::setProgramDir(tree.mkdir(QStringLiteral("prog")));
    tree.write(QStringLiteral("prog/thumbnailer/ZembaQpxThumbNailer"), "stand-in");
    const QString pictures = tree.mkdir(QStringLiteral("pictures"));
    const QByteArray jpeg = testsupport::TestJpeg::make(8, 8).bytes();
    for (int i = 0; i < 501; ++i)
        tree.write(QStringLiteral("pictures/p%1.jpg").arg(i, 3, 10, QLatin1Char('0')), jpeg);
    // The directory lists start in the working directory.
    QDir::setCurrent(pictures);
    testsupport::FixedClock clock{QDateTime(QDate(2026, 5, 17), QTime(14, 5, 9))};
    clock.setTickStep(10);  // the splash waits end after a few hundred looks

    // The user: answers every box with its first button, and closes the main window once it
    // has been shown and activated.
    QList<SeenBox> seen;
    const QWidget* mainWindow = nullptr;  // compared only
    bool closeAsked = false;
    QTimer user;
    user.setInterval(5);
    QObject::connect(&user, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (!box || !box->isVisible())
                continue;
            seen.append({box->windowTitle(), box->text(), box->parentWidget()});
            box->buttons().constFirst()->click();
            return;
        }
        windows::TForm1* form = shownMainWindow();
        if (!form || closeAsked || !form->FirstActivationDone)
            return;
        mainWindow = form;
        closeAsked = true;
        QTimer::singleShot(0, form, [form] { form->close(); });
    });
    user.start();
    bool timedOut = false;
    // A timer of the test's own: it goes with the test instead of firing into a later one.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(99);
    });
    deadline.start(60000);

    const int code = GetParam().run(*qApp);

    user.stop();
    EXPECT_FALSE(timedOut) << "the program did not end";
    EXPECT_EQ(code, 0);
    // Then only the quit question.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].caption, QStringLiteral("ERROR"));
    EXPECT_EQ(seen[0].text,
              QStringLiteral("Found more than 500 pictures !\nOnly 500 pictures were going to be "
                             "taken for the gallery !"));
    EXPECT_TRUE(seen[1].text.startsWith(QLatin1String("Do you really want to quit")));
    // Over the main window, not yet shown then: the one shown afterwards, which lived from its
    // creation to the end.
    ASSERT_NE(mainWindow, nullptr);
    EXPECT_EQ(seen[0].parent, mainWindow);
    EXPECT_EQ(seen[1].parent, mainWindow);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, StartInAFolderOf501Pictures,
    ::testing::Values(StartedProgram{"Galvora", [](QApplication& app) { return windows::runGalvora(app); }},
                      StartedProgram{"Galvora2", edition2::runGalvora2}),
    [](const ::testing::TestParamInfo<StartedProgram>& info) { return std::string(info.param.name); });

}  // namespace
