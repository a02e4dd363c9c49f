// Boxes and dialogs belong to the window that opens them: the owner each box gets per opening
// window, the modal window in front, the main window for boxes no shown window asks for, and
// boxes that stay above the gallery assistant (which stays on top) after Create.
#include "WiredRunFixture.h"

#include "platform/AskingWindow.h"
#include "platform/widgets/BoxOwner.h"
#include "platform/widgets/WidgetMessageBox.h"
#include "support/ScriptedFileDialogs.h"
#include "support/TestJpeg.h"
#include "windows/StayOnTopRule.h"
#include "windows/Tcopywin.h"
#include "windows/Tdestinationwin.h"
#include "windows/Tfilelistwindow.h"
#include "windows/Thiddenoptwindow.h"
#include "windows/Tnavigationsleistewindow.h"
#include "windows/Twebassistentwindow.h"
#include "windows/Twinrichedit.h"
#include "windows/controls/TLimitedEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// A box as the window side places it, seen while it is up.
struct PlacedBox {
    // Window title of the box as it was requested; the tests compare it with the caption each case
    // expects.
    QString caption;
    // Widget the box is placed over: platform::boxParent resolves the request's owner, with the
    // main window form as its second argument. The tests expect form back when no shown window
    // asks.
    QWidget* parent = nullptr;
    // Taken from windows::newWindowsStayOnTop() at the moment the box is requested, so the test
    // sees the stay-on-top state while the box is up, not after it closes.
    bool staysOnTop = false;
};

// Fixture that records every scripted message box as a PlacedBox in the order the boxes are
// requested. It also resolves scripted file dialogs the same way, so box ownership and dialog
// ownership are checked by one rule.
class BoxOwners : public WiredRunFixture {
protected:
    void SetUp() override
    {
        // The onBox callback captures this and reads form each time a box arrives, so the program
        // must already be started when the first box comes.
        start();
        boxes.onBox([this](const platform::MessageBoxRequest& box) {
            placed.append({box.caption, platform::boxParent(box.owner, form),
                           windows::newWindowsStayOnTop()});
        });
    }

    // Resolves the owner recorded for the index-th scripted file dialog through boxParent with the
    // same fallback as boxes. This lets a test compare the widget the dialog actually sits over.
    QWidget* dialogParent(int index) const
    {
        return platform::boxParent(dialogs.dialogs().at(index).owner, form);
    }

    testsupport::ScriptedFileDialogs dialogs;
    QList<PlacedBox> placed;
};

// --- The window whose handler runs.

struct AskingCase {
    // Printed by PrintTo, so a failing case reports this text instead of the raw bytes of the
    // struct.
    const char* name;
    // Shows the window (not modally: the owner must come from the handler, not from the modal
    // window in front), opens its box and returns the window.
    std::function<QWidget*(windows::ProgramWindows&, testsupport::TempTree&,
                           testsupport::ScriptedFileDialogs&)> open;
    // The caption the single box of this case must carry.
    QString caption;
};

// gtest calls this to print a parameter; without it a failing case would show an unreadable byte
// dump.
void PrintTo(const AskingCase& c, std::ostream* os) { *os << c.name; }

class BoxOwnersPerWindow : public BoxOwners, public ::testing::WithParamInterface<AskingCase> {};

TEST_P(BoxOwnersPerWindow, TheBoxBelongsToTheWindowWhoseHandlerOpensIt)
{
    const AskingCase& c = GetParam();
    // The main window is shown first, so "parent is not form" really checks the routing: form is a
    // shown candidate the box could have fallen back to.
    form->show();
    QWidget* window = c.open(*windows, tree, dialogs);
    // Every case must open exactly one box. The "typed into its edit" case opens its box only
    // through the edit's own text handling, with no button pressed.
    ASSERT_EQ(placed.size(), 1) << c.name;
    EXPECT_EQ(placed.front().caption, c.caption);
    EXPECT_EQ(placed.front().parent, window) << "not over the window the user works in";
    EXPECT_NE(placed.front().parent, form);
    // No gallery assistant is shown in this fixture, so nothing may be stay-on-top.
    EXPECT_FALSE(placed.front().staysOnTop) << "nothing stays on top here";
    window->hide();
}

// Test names come from the index because gtest allows only letters, digits and underscores in
// names, and the case names contain spaces and commas.
INSTANTIATE_TEST_SUITE_P(
    OpeningWindows, BoxOwnersPerWindow,
    ::testing::Values(
        AskingCase{"hidden-command window, Back with an empty entry",
                   [](windows::ProgramWindows& w, auto&, auto&) -> QWidget* {
                       auto* hidden = w.hiddenoptwindow.get();
                       hidden->show();
                       hidden->hcomment->clear();
                       // The command box is ticked while the entry is empty; clicking Button1 then
                       // raises "Hidden command error".
                       hidden->usecommentcommand->setChecked(true);
                       hidden->Button1->click();
                       return hidden;
                   },
                   "Hidden command error"},
        AskingCase{"hidden-command window, a command typed into its edit",
                   [](windows::ProgramWindows& w, auto&, auto&) -> QWidget* {
                       auto* hidden = w.hiddenoptwindow.get();
                       hidden->show();
                       // Setting the text alone is enough: the window reacts to the new edit
                       // contents with an "ERROR" box.
                       hidden->hcomment->setText(QStringLiteral("$pic$"));
                       return hidden;
                   },
                   "ERROR"},
        AskingCase{"template editor, deleting empty lines",
                   [](windows::ProgramWindows& w, auto&, auto&) -> QWidget* {
                       auto* editor = w.winrichedit.get();
                       editor->show();
                       editor->ToolButton17Click();
                       return editor;
                   },
                   "Question"},
        AskingCase{"template editor, a save that fails",
                   [](windows::ProgramWindows& w, auto& tree, auto&) -> QWidget* {
                       auto* editor = w.winrichedit.get();
                       editor->show();
                       // The path lies in a directory the test never creates, so Save1Click cannot
                       // write the file and reports "Save error".
                       editor->EditorFileName = tree.path(QStringLiteral("missing/t.html"));
                       editor->Save1Click();
                       return editor;
                   },
                   "Save error"},
        AskingCase{"copy window, a name part that leads out of the destination",
                   [](windows::ProgramWindows& w, auto&, auto&) -> QWidget* {
                       auto* copy = w.copywin.get();
                       copy->show();
                       copy->RadioButton2->setChecked(true);
                       // ".." arrives through a Ctrl+V key event, so the edit's paste handling
                       // runs rather than setText. selectAll makes the paste replace whatever the
                       // edit held.
                       QApplication::clipboard()->setText(QStringLiteral(".."));
                       copy->Edit1->selectAll();
                       QKeyEvent keys(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
                       QCoreApplication::sendEvent(copy->Edit1, &keys);
                       return copy;
                   },
                   "ERROR"},
        AskingCase{"destination window, a directory name that leads out",
                   [](windows::ProgramWindows& w, auto&, auto&) -> QWidget* {
                       auto* destination = w.destinationwin.get();
                       destination->show();
                       // Button1Click comes before the name is entered. Return sent to neuesverz
                       // then confirms ".." as a new directory name, which leads out of the
                       // destination.
                       destination->Button1Click();
                       destination->neuesverz->setText(QStringLiteral(".."));
                       QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                       QCoreApplication::sendEvent(destination->neuesverz, &enter);
                       return destination;
                   },
                   "ERROR"}),
    [](const ::testing::TestParamInfo<AskingCase>& info) { return std::to_string(info.index); });

TEST_F(BoxOwners, TheSortingListWindowOwnsItsSaveDialogAndTheBoxThatReportsAFailedSave)
{
    form->show();
    windows::Tfilelistwindow* w = windows->filelistwindow.get();
    // One list entry gives the save something to write.
    w->SetPictureList({QStringLiteral("a.jpg")});
    w->show();
    // The scripted save dialog answers with a path in a directory that does not exist, so the
    // dialog succeeds and the write that follows fails with "ERROR".
    dialogs.answer({tree.path(QStringLiteral("missing/list.vulist"))});
    w->Button3->click();
    ASSERT_EQ(dialogs.dialogs().size(), 1);
    // Checks both the raw owner recorded for the dialog and the widget it resolves to; both must
    // be the sorting-list window.
    EXPECT_EQ(dialogs.dialogs().front().owner, w);
    EXPECT_EQ(dialogParent(0), w);
    ASSERT_EQ(placed.size(), 1);
    EXPECT_EQ(placed.front().caption, QStringLiteral("ERROR"));
    EXPECT_EQ(placed.front().parent, w);
    w->hide();
}

TEST_F(BoxOwners, AHiddenAskingWindowOrNoneGivesTheBoxToTheMainWindow)
{
    form->show();
    // The loaders set the hidden-command edits while that window is hidden.
    windows->hiddenoptwindow->hcomment->setText(QStringLiteral("$pic$"));
    platform::MessageBox(QStringLiteral("no window asks"), QStringLiteral("plain"));
    ASSERT_EQ(placed.size(), 2);
    EXPECT_EQ(placed.at(0).parent, form);
    EXPECT_EQ(placed.at(1).parent, form);
}

TEST_F(BoxOwners, TheModalWindowInFrontOwnsWhatOpensWhileItIsUp)
{
    // "Back" of the hidden-command window is still running the navigation window's loop: a box
    // opened meanwhile must open over the navigation window, not the window behind it.
    windows::Thiddenoptwindow* hidden = windows->hiddenoptwindow.get();
    windows::Tnavigationsleistewindow* navigation = windows->navigationsleistewindow.get();
    hidden->show();
    // The callback runs once the navigation window is shown, which is inside its modal loop.
    // done(1) ends that loop; without it click() would never return.
    WhenShown inside(navigation, [navigation] {
        platform::MessageBox(QStringLiteral("while the navigation window is up"),
                             QStringLiteral("inside"));
        navigation->done(1);
    });
    hidden->Button2->click();
    // shown() being 1 proves the box was opened from inside the modal loop, not after it.
    ASSERT_EQ(inside.shown(), 1);
    ASSERT_EQ(placed.size(), 1);
    EXPECT_EQ(placed.front().parent, navigation);
    hidden->hide();
}

// AskingWindow scopes stack: current() gives the object of the innermost live scope, and nullptr
// when none is open.
TEST(AskingWindow, ScopesNestAndAWindowThatIsGoneAsksNoMore)
{
    QObject outer, kept;
    auto gone = std::make_unique<QObject>();
    EXPECT_EQ(platform::AskingWindow::current(), nullptr);
    {
        const platform::AskingWindow a(&outer);
        {
            const platform::AskingWindow b(&kept);
            const platform::AskingWindow c(gone.get());
            EXPECT_EQ(platform::AskingWindow::current(), gone.get());
            // The object is destroyed while scope c is still open. current() then falls back to
            // the next scope's object instead of returning a dangling pointer.
            gone.reset();
            EXPECT_EQ(platform::AskingWindow::current(), &kept);
        }
        EXPECT_EQ(platform::AskingWindow::current(), &outer);
    }
    EXPECT_EQ(platform::AskingWindow::current(), nullptr);
}

// --- The gallery assistant stays on top; the boxes after Create must not open beneath it.

class BoxesWithTheAssistant : public BoxOwners {
protected:
    void SetUp() override
    {
        // The base SetUp starts the program and installs the box recorder before the run is wired.
        BoxOwners::SetUp();
        wireRun();
        form->FormActivate();
        // FormActivate may raise boxes of its own; clearing both lists leaves only the boxes that
        // Create raises.
        boxes.clear();
        placed.clear();
        const QString pics = tree.mkdir(QStringLiteral("pictures"));
        // A single 32x24 picture on disk. Its list item is left unticked, and saved.vulist next to
        // it names it, which leads to "INFO".
        testsupport::TestJpeg::make(32, 24).save(pics + QStringLiteral("/one.jpg"));
        auto* item = new QListWidgetItem(QStringLiteral("one.jpg"), form->ListView1);
        item->setCheckState(Qt::Unchecked);  // nothing ticked, a sorting list beside: "INFO"
        tree.write(QStringLiteral("pictures/saved.vulist"), "one.jpg\r\n");
        form->PictureDirectory = pics;
        form->TemplateFile = tree.writeLines(QStringLiteral("layouts/t.html"), {"$PIC$"});
        // The template is scanned before Create, so the engine already knows its $PIC$ field.
        form->Generator.engine.ScanTemplate(form->TemplateFile);
        form->show();
    }

    // Create, cancelled in the sorting-list window: "INFO", the pages-directory question (OK),
    // the sorting-list window's own question (No) and the run's "aborted" box.
    void createAndCancel()
    {
        // The answers are used in order: "INFO" gets OK, the pages-directory question gets OK, and
        // the sorting-list question gets No. The fourth box, "aborted", is given no scripted
        // answer.
        boxes.answer({platform::IDOK, platform::IDOK, platform::IDNO});
        // The action runs when the sorting-list window comes up during Create. It records whether
        // that window stays on top at that moment, then cancels with Button2.
        sorting->setAction([this] {
            sortingOnTop = windows->filelistwindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            windows->filelistwindow->Button2->click();
        });
        // Button3 starts Create.
        form->Button3->click();
    }

    bool sortingOnTop = false;
};

TEST_F(BoxesWithTheAssistant, EveryBoxAfterCreateOpensAboveTheAssistantOverItsOwnWindow)
{
    windows->webassistentwindow->show();
    ASSERT_TRUE(windows->webassistentwindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    createAndCancel();
    ASSERT_EQ(boxes.captions(), (QStringList{"INFO", "info", "info", "ERROR"}));
    // Only the third box, the sorting-list window's own question, belongs to that window; the
    // run's other boxes belong to form.
    const QList<QWidget*> owners{form, form, windows->filelistwindow.get(), form};
    for (int i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed.at(i).parent, owners.at(i)) << placed.at(i).caption.toStdString();
        EXPECT_TRUE(placed.at(i).staysOnTop) << placed.at(i).caption.toStdString();
    }
    EXPECT_TRUE(sortingOnTop) << "the sorting-list window must not open beneath the assistant";
    windows->webassistentwindow->hide();
}

TEST_F(BoxesWithTheAssistant, WithoutTheAssistantNoBoxStaysOnTop)
{
    // A first Create runs with the assistant up. After hiding it, a second Create must put nothing
    // on top, so the stay-on-top state does not outlive the assistant. sortingOnTop is overwritten
    // by the second run.
    windows->webassistentwindow->show();
    createAndCancel();
    windows->webassistentwindow->hide();
    placed.clear();
    createAndCancel();
    EXPECT_FALSE(sortingOnTop);
    ASSERT_EQ(placed.size(), 4);
    for (const PlacedBox& box : placed)
        EXPECT_FALSE(box.staysOnTop) << box.caption.toStdString();
}

TEST_F(BoxesWithTheAssistant, RealBoxesAreBuiltOverTheAskingWindowAndAboveTheAssistant)
{
    // The box the program shows, not the scripted one: it is read while it is up, then closed.
    const platform::MessageBoxResponder scripted =
        platform::setMessageBoxResponder(platform::widgetMessageBoxes(form));
    QList<PlacedBox> shown;
    QTimer poll;
    // The box's own modal loop keeps running the timer. Each tick reads the active modal box once
    // it is visible, records it and clicks OK, so exec returns.
    QObject::connect(&poll, &QTimer::timeout, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        shown.append({box->windowTitle(), box->parentWidget(),
                      box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)});
        box->button(QMessageBox::Ok)->click();
    });
    poll.start(10);
    QWidget* editor = windows->winrichedit.get();
    editor->show();
    // Each pass opens one box with no asking window (expected over form) and one inside the
    // editor's AskingWindow scope (expected over editor). The scope ends with the loop body. The
    // first pass has the assistant up and the second does not, giving the expected order form,
    // editor, form, editor.
    for (const bool assistantShown : {true, false}) {
        windows->webassistentwindow->setVisible(assistantShown);
        platform::MessageBox(QStringLiteral("a box"), QStringLiteral("real"));
        const platform::AskingWindow asking(editor);
        platform::MessageBox(QStringLiteral("a box"), QStringLiteral("real"));
    }
    editor->hide();
    poll.stop();
    // Restored before the assertions, so a failing ASSERT cannot leave real boxes in place.
    platform::setMessageBoxResponder(scripted);
    ASSERT_EQ(shown.size(), 4);
    const QList<QWidget*> owners{form, editor, form, editor};
    const QList<bool> onTop{true, true, false, false};  // with the assistant up, then without
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(shown.at(i).parent, owners.at(i)) << i;
        EXPECT_EQ(shown.at(i).staysOnTop, onTop.at(i)) << i;
    }
}

}  // namespace
