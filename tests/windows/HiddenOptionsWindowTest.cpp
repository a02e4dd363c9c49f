// The hidden-command options window: defaults, the guards and typing limit of its seven edits,
// "Back" with its hint and empty-text checks, the use switches and their lamps, the target list
// and the navigation button.
#include "generator/CommandGuard.h"
#include "support/OptionFileText.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/TempTree.h"
#include "windows/Thiddenoptwindow.h"
#include "windows/Tnavigationsleistewindow.h"
#include "windows/controls/TMyLed.h"
#include "windows/controls/TRadioGroup.h"
#include "KeyInput.h"
#include "SignalCount.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using windows::Thiddenoptwindow;

namespace {

// Caption the test expects on the empty-entry boxes that Back raises; the command guard's warnings
// carry "ERROR" instead, as the guard table and the file-read test check.
const QString kErrorCaption = QStringLiteral("Hidden command error");

// Builds the whole empty-entry message for one command name, which is passed as the window spells
// it: "<!--COMMENT-->" keeps its capitals and the target row uses a phrase instead of a command.
// The breaks in the text are carriage returns, not newlines.
QString emptyEntry(const char* name)
{
    return QStringLiteral("You want to use the hidden command: ") + QLatin1String(name)
        + QStringLiteral(",\rbut your entry is empty.\rThis option will be deactivated !");
}

// Fixture: a window with five lamps handed to it and opened, plus scripted message boxes that
// record each box instead of waiting for a click.
class HiddenOptionsWindow : public ::testing::Test {
protected:
    HiddenOptionsWindow()
    {
        // Each lamp is a child of lampHolder, so that widget deletes them. They start switched
        // off, so lampStates reads a known all-false state until the window changes one.
        for (auto& lamp : lamps) {
            lamp = new controls::TMyLed(&lampHolder);
            lamp->setOnOff(false);
        }
        // These five lamps are the only ones the window is given.
        // AllOnAndAllOffSwitchOnlyTheBoxesThatChange shows that lamps[4] follows the target
        // switch.
        window.setUseLamps(lamps);
        window.open();  // modal, without a loop of its own: the handlers are called directly
    }

    // Reads the lamps in array order, so a list such as {false, false, false, false, false} lines
    // up with the five use switches from comment to target.
    QList<bool> lampStates() const
    {
        QList<bool> states;
        for (const controls::TMyLed* lamp : lamps)
            states << lamp->OnOff();
        return states;
    }

    // Members are destroyed in reverse order. The window goes first, while lampHolder and the
    // lamps it owns still exist, and the scripted boxes outlive both.
    testsupport::ScriptedMessageBoxes boxes;
    QWidget lampHolder;
    // Raw pointers owned by lampHolder; they are null until the constructor fills all five.
    std::array<controls::TMyLed*, 5> lamps{};
    Thiddenoptwindow window;
};

TEST_F(HiddenOptionsWindow, StartsWithTheDefaultsOfItsRowsAndPanels)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Hidden options"));
    EXPECT_EQ(window.size(), QSize(560, 573));
    // A default-built options value is the reference, so this check follows whatever defaults that
    // type carries instead of repeating them here.
    const options::THiddenCommandOptions texts;
    EXPECT_EQ(window.hiddenOptions(), texts);
    EXPECT_EQ(window.hpagetitle->text(), QStringLiteral("ZivavizIzavira $count$ of $total$"));
    EXPECT_EQ(window.htarget->text(), QStringLiteral("_new"));
    EXPECT_EQ(window.alternativetext->text(), QStringLiteral("Click me for full view !"));
    // The switches are compared with a default-built value in the same way; the target switch is
    // also checked on its own because later tests depend on it starting off.
    EXPECT_EQ(window.hiddenSwitches(), options::THiddenCommandSwitches{});
    EXPECT_FALSE(window.usetargetcommand->isChecked());
    EXPECT_EQ(window.radioalternative->ItemIndex(), 1);  // "Own alternative text"
    EXPECT_EQ(window.radioPICalternative->ItemIndex(), 1);
    // "?" is the config-file label before any file is loaded; the config-button test shows it
    // taking the chosen file's name.
    EXPECT_EQ(window.Label5->text(), QStringLiteral("?"));
    // Building and opening the window must raise no box.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

// One row of the guard table. The edit is a pointer to member, so one test body serves all seven
// edits; kept is the text left after the guard, and warnings lists the commands the boxes name.
struct GuardCase {
    const char* name;
    QLineEdit* Thiddenoptwindow::*edit;
    const char* typed;
    const char* kept;
    QStringList warnings;  // the commands the warnings name, in order
    // Makes gtest print the case name in failure output instead of the struct's raw bytes.
    friend void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }
};

class HiddenTextGuard : public HiddenOptionsWindow, public ::testing::WithParamInterface<GuardCase> {};

// Setting the text alone, with no keystrokes, runs the guard. Here the tooltip ends up as the
// cleaned text, unlike a value taken from a file, whose tooltip keeps the text as read.
TEST_P(HiddenTextGuard, CutsEachOccurrenceOfTheEditsCommandsAfterItsWarning)
{
    const GuardCase& c = GetParam();
    // Applies the case's member pointer to the fixture's window to reach its edit.
    QLineEdit* edit = window.*c.edit;
    edit->setText(QString::fromUtf8(c.typed));
    EXPECT_EQ(edit->text(), QString::fromUtf8(c.kept));
    EXPECT_EQ(edit->toolTip(), QString::fromUtf8(c.kept));
    // The expected texts come from generator::RecursiveCommandWarning with the hidden-command
    // window as owner. The test therefore checks which commands are named and in what order, not
    // the wording of the box.
    QStringList expected;
    for (const QString& command : c.warnings)
        expected << generator::RecursiveCommandWarning(generator::GuardOwner::HiddenCommandWindow,
                                                       command);
    // Order matters: one box per removed occurrence, compared in the order the boxes were raised.
    EXPECT_EQ(boxes.texts(), expected);
    for (const QString& caption : boxes.captions())
        EXPECT_EQ(caption, QStringLiteral("ERROR"));
}

using W = Thiddenoptwindow;
// Matching ignores letter case and the warning names the command in lower case: "$PIC$" warns as
// "$pic$". Each edit guards only its own set, so "<!--comment-->" stays in the author edit but is
// cut from the comment edit. In "a$pic$b$PIC$c<!--METAAUTHOR-->", "<!--metaauthor-->" is named
// first although it comes last in the text, then each "$pic$" in turn. Three boxes are raised and
// "abc" is kept.
INSTANTIATE_TEST_SUITE_P(
    Edits, HiddenTextGuard,
    ::testing::Values(
        GuardCase{"title", &W::hpagetitle, "A<!--title-->B", "AB", {"<!--title-->"}},
        GuardCase{"picture in the comment", &W::hcomment, "x$PIC$y", "xy", {"$pic$"}},
        GuardCase{"any letter case", &W::hkeywords, "$Pic$", "", {"$pic$"}},
        GuardCase{"three commands in one pass", &W::hcomment, "x<!--comment-->$tpic$$pic$", "x",
                  {"<!--comment-->", "$tpic$", "$pic$"}},
        GuardCase{"each further occurrence in a pass of its own", &W::hauthor,
                  "a$pic$b$PIC$c<!--METAAUTHOR-->", "abc",
                  {"<!--metaauthor-->", "$pic$", "$pic$"}},
        GuardCase{"another hidden command stays", &W::hauthor, "<!--comment-->", "<!--comment-->", {}},
        GuardCase{"page counters stay", &W::hpagetitle, "Page $count$ of $total$",
                  "Page $count$ of $total$", {}},
        GuardCase{"target", &W::htarget, "_$tpic$top", "_top", {"$tpic$"}},
        GuardCase{"a hidden command in the target stays", &W::htarget, "<!--title-->",
                  "<!--title-->", {}},
        GuardCase{"thumbnail alternative text", &W::alternativetext, "see <!--comment-->", "see ",
                  {"<!--comment-->"}},
        GuardCase{"picture alternative text, in its table's order", &W::alternativePPIICCtext,
                  "<!--metaauthor-->$tpic$<!--title-->", "",
                  {"$tpic$", "<!--title-->", "<!--metaauthor-->"}}));

// The page-title switch is on at start, so the empty title is reported, its switch is cleared and
// the window stays open with result 0. On the second Back no switched-on row is empty, so it
// closes with 1 and raises no box.
TEST_F(HiddenOptionsWindow, BackRefusesAnEmptyTitleOnceAndThenCloses)
{
    window.hpagetitle->clear();
    window.Button1Click();
    EXPECT_EQ(boxes.captions(), QStringList{kErrorCaption});
    EXPECT_EQ(boxes.texts(), QStringList{emptyEntry("<!--title-->")});
    EXPECT_FALSE(window.usepagecommand->isChecked());
    EXPECT_EQ(lampStates(), (QList<bool>{false, false, false, false, false}));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.result(), 0);

    boxes.clear();
    window.Button1Click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), 1);
}

// With all five switches on and all five edits empty, one box is raised per row in row order, from
// comment to target. Each row is switched off and its lamp put out, and the window stays open.
TEST_F(HiddenOptionsWindow, BackNamesEveryEmptySwitchedOnRowInRowOrder)
{
    window.SpeedButton1Click();  // all five on, the lamps too
    for (QLineEdit* edit : {window.hcomment, window.hauthor, window.hkeywords, window.hpagetitle,
                            window.htarget})
        edit->clear();
    window.Button1Click();
    EXPECT_EQ(boxes.texts(),
              (QStringList{emptyEntry("<!--COMMENT-->"), emptyEntry("<!--metaauthor-->"),
                           emptyEntry("<!--metakeywords-->"), emptyEntry("<!--title-->"),
                           emptyEntry("target for the $tpic$-thumbnails")}));
    EXPECT_EQ(lampStates(), (QList<bool>{false, false, false, false, false}));
    // Only the five use flags turn false; the last two values stay at 1.
    EXPECT_EQ(window.hiddenSwitches(), (options::THiddenCommandSwitches{false, false, false, false,
                                                                         false, 1, 1}));
    EXPECT_TRUE(window.isVisible());
}

// The limit applies to input only. After 198 characters, typing "abc" keeps "ab" (198 + 2 = 200),
// and pasting "12345" keeps "12". A loaded 250-character text stays whole, refuses another
// character and can still lose one to Backspace.
TEST_F(HiddenOptionsWindow, EveryEditStopsTypingAtTwoHundredButKeepsLoadedTextsWhole)
{
    using W = Thiddenoptwindow;
    for (QLineEdit* W::*member : {&W::hcomment, &W::hauthor, &W::hkeywords, &W::hpagetitle,
                                  &W::htarget, &W::alternativetext, &W::alternativePPIICCtext}) {
        QLineEdit* edit = window.*member;
        // Names the edit in any failure, since one loop checks all seven.
        SCOPED_TRACE(edit->objectName().toStdString());
        const QString near(198, QLatin1Char('n'));
        edit->setText(near);
        // Puts the cursor at the end without selecting, so typed keys append instead of replacing
        // the text.
        edit->end(false);
        typeText(edit, QStringLiteral("abc"));
        EXPECT_EQ(edit->text(), near + QStringLiteral("ab"));

        edit->setText(near);
        edit->end(false);
        QApplication::clipboard()->setText(QStringLiteral("12345"));
        // Ctrl+V is sent with the control text a keyboard gives that key, so the edit handles it
        // as a real paste from the clipboard set just before.
        pressKey(edit, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        EXPECT_EQ(edit->text(), near + QStringLiteral("12")) << "a paste is cut to the room left";

        const QString loaded(250, QLatin1Char('l'));
        edit->setText(loaded);
        EXPECT_EQ(edit->text(), loaded);
        edit->end(false);
        typeText(edit, QStringLiteral("x"));
        EXPECT_EQ(edit->text(), loaded);
        pressKey(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), loaded.chopped(1)) << "a long text can still be shortened";
    }
}

// The target switch is off at start, so an empty target raises no box and Back closes with 1.
TEST_F(HiddenOptionsWindow, AnEmptyTargetCountsOnlyWhileItsSwitchIsOn)
{
    window.htarget->clear();
    window.Button1Click();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_EQ(window.result(), 1);
}

// While any show switch is on, every Back raises the hint before any other check. The first Back
// gives the hint and then the title error and stays open. The second Back gives only the hint,
// because the title switch is now off, and closes with 1.
TEST_F(HiddenOptionsWindow, ShowSwitchesBringTheHintFirstOnEveryBack)
{
    const QString hint = QStringLiteral(
        "If you like to use one of the following options:\r\rShow filename, Show dimensions, "
        "Show filesize\r\rthen please recognize,\rthat you should place the $tpic$-commands in "
        "cells of a table,\rotherwise you're about to create an very unsatisfying gallery ! ;-)");
    window.showfilesize->setChecked(true);
    window.hpagetitle->clear();
    window.Button1Click();
    EXPECT_EQ(boxes.captions(), (QStringList{"Hint", kErrorCaption}));
    EXPECT_EQ(boxes.texts().first(), hint);
    EXPECT_TRUE(window.isVisible());

    boxes.clear();
    window.Button1Click();
    EXPECT_EQ(boxes.captions(), QStringList{"Hint"});
    EXPECT_EQ(window.result(), 1);
}

// The close box skips the hint and the empty-entry checks, ends with 2, and leaves the comment
// switch on although its edit is empty.
TEST_F(HiddenOptionsWindow, TheCloseBoxEndsWithTwoWithoutChecksOrHint)
{
    window.showfilename->setChecked(true);
    window.hcomment->clear();
    window.close();
    EXPECT_TRUE(boxes.boxes().isEmpty());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), 2);
    EXPECT_TRUE(window.usecommentcommand->isChecked());
}

// All-off then all-on lights all five lamps. After only the target box is cleared, another all-on
// emits toggled once, on the target box alone, and its lamp, lamps[4], lights again.
TEST_F(HiddenOptionsWindow, AllOnAndAllOffSwitchOnlyTheBoxesThatChange)
{
    window.SpeedButton2Click();
    EXPECT_EQ(lampStates(), (QList<bool>{false, false, false, false, false}));
    window.SpeedButton1Click();
    EXPECT_EQ(lampStates(), (QList<bool>{true, true, true, true, true}));

    window.usetargetcommand->setChecked(false);
    // countSignal returns a shared counter, so each count stays readable here after the call.
    std::vector<std::shared_ptr<int>> toggles;
    for (QCheckBox* box : {window.usecommentcommand, window.useauthorcommand,
                           window.usekeywordscommand, window.usepagecommand, window.usetargetcommand})
        toggles.push_back(countSignal(box, &QCheckBox::toggled));
    window.SpeedButton1Click();
    EXPECT_EQ((std::vector<int>{*toggles[0], *toggles[1], *toggles[2], *toggles[3], *toggles[4]}),
              (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_TRUE(lamps[4]->OnOff());
}

// No lamps and no navigation window are ever set. Switching must still work, and Button2Click
// opens nothing; the window was never opened, so it is not visible.
TEST(HiddenOptionsWindowAlone, SwitchesWithoutLampsLightNothing)
{
    Thiddenoptwindow window;  // as in a test of its own, before any other window exists
    window.SpeedButton2Click();
    window.usetargetcommand->setChecked(true);
    EXPECT_TRUE(window.usetargetcommand->isChecked());
    window.Button2Click();  // no navigation window: nothing opens
    EXPECT_FALSE(window.isVisible());
}

// The list signal is emitted by hand. Choosing the same entry a second time still overwrites a
// typed "frame1", so the handler reacts to each activation and not only to a change of index; the
// tooltip follows the new text.
TEST_F(HiddenOptionsWindow, ChoosingATargetFromTheListReplacesTheWholeTarget)
{
    ASSERT_EQ(window.ComboBox1->itemText(3), QStringLiteral("_top"));
    emit window.ComboBox1->activated(3);
    EXPECT_EQ(window.htarget->text(), QStringLiteral("_top"));
    window.htarget->setText(QStringLiteral("frame1"));
    emit window.ComboBox1->activated(3);  // the same entry again
    EXPECT_EQ(window.htarget->text(), QStringLiteral("_top"));
    EXPECT_EQ(window.htarget->toolTip(), QStringLiteral("_top"));
}

TEST_F(HiddenOptionsWindow, TheNavigationWindowOpensOverItAndLeavesItOpen)
{
    windows::Tnavigationsleistewindow navigation;
    window.setNavigationWindow(&navigation);
    bool shownModally = false;
    // A zero-delay timer fires only inside a running event loop. Here that is the navigation
    // window's modal loop entered by Button2Click, so the lambda records that the window is
    // visible and modal, then ends it with Button1. Without it Button2Click would not return.
    QTimer::singleShot(0, &navigation, [&] {
        shownModally = navigation.isVisible() && navigation.isModal();
        navigation.Button1Click();
    });
    // The options window stays open with result 0 after the navigation window closes with 1.
    window.Button2Click();
    EXPECT_TRUE(shownModally);
    EXPECT_EQ(navigation.result(), 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.result(), 0);
}

// takeOption sets one field per key from the read value. The guard still cleans the title and
// warns while the window is hidden, but the tooltip keeps the text as read. Fields whose keys are
// not given keep their defaults.
TEST_F(HiddenOptionsWindow, AValueReadFromAFileKeepsItsHintAsReadWhileTheGuardCleansIt)
{
    window.hide();  // loaded at start-up, long before the window is shown
    options::THiddenCommandOptions read;
    read.PageTitleText = QStringLiteral("A<!--title-->B");
    read.ShowFileName = true;
    window.takeOption(QLatin1String("PAGT"), read);
    window.takeOption(QLatin1String("SFIL"), read);
    EXPECT_EQ(window.hpagetitle->text(), QStringLiteral("AB"));
    EXPECT_EQ(window.hpagetitle->toolTip(), QStringLiteral("A<!--title-->B"));
    EXPECT_EQ(boxes.captions(), QStringList{"ERROR"});
    EXPECT_TRUE(window.showfilename->isChecked());
    EXPECT_EQ(window.hcomment->text(), options::THiddenCommandOptions{}.CommentText);
}

// Loading reads a .chd file from own_config_files/hidden_cfg under HiddenConfigBaseDir. The file
// name goes into Label5, and "$pic$sea" is cleaned to "sea" while the tooltip keeps the raw value.
// The target switch is neither stored nor loaded, so the switch set before loading stays on.
TEST_F(HiddenOptionsWindow, ConfigButtonsLoadAndSaveTheTextsAndShowTheFileName)
{
    testsupport::TempTree tree;
    testsupport::ScriptedFileDialogs dialogs;
    const QString chd = tree.write(
        "own_config_files/hidden_cfg/holiday.chd",
        testsupport::crlfLines({"[HIDDENCOMMANDS]", "COMM=made at the sea", "AUTH=Ann",
                                "KEYW=$pic$sea", "PAGT=Sea $count$", "TARG=_top", "ALTE=look",
                                "ALTP=mine", "SFIL=0", "SDIM=1", "SSIZ=1"}));
    window.HiddenConfigBaseDir = tree.path();
    window.usetargetcommand->setChecked(true);
    dialogs.answer({chd});
    window.BitBtn3Click();
    ASSERT_EQ(dialogs.dialogs().size(), 1);
    EXPECT_EQ(dialogs.dialogs().front().directory, tree.path("own_config_files/hidden_cfg/"));
    EXPECT_EQ(dialogs.dialogs().front().title, QStringLiteral("LOAD hidden config datas"));
    EXPECT_EQ(window.Label5->text(), QStringLiteral("holiday.chd"));
    EXPECT_EQ(window.hcomment->text(), QStringLiteral("made at the sea"));
    EXPECT_EQ(window.hkeywords->text(), QStringLiteral("sea"));
    EXPECT_EQ(window.hkeywords->toolTip(), QStringLiteral("$pic$sea"));
    EXPECT_TRUE(window.showdimensions->isChecked());
    EXPECT_EQ(window.hiddenSwitches().usetargetcommand, true);  // not stored, not loaded

    const QString saved = tree.path("own_config_files/hidden_cfg/copy.chd");
    // Two dialog answers are queued: the save path for this click and an empty string for the
    // cancelled save below.
    dialogs.answer({saved, QString()});
    window.BitBtn4Click();
    EXPECT_EQ(window.Label5->text(), QStringLiteral("copy.chd"));
    ASSERT_TRUE(tree.exists("own_config_files/hidden_cfg/copy.chd"));
    // The saved file holds the cleaned keywords, "sea", not the text as read, in the same CRLF
    // layout as the loaded file.
    EXPECT_EQ(tree.read("own_config_files/hidden_cfg/copy.chd"),
              testsupport::crlfLines({"[HIDDENCOMMANDS]", "COMM=made at the sea", "AUTH=Ann",
                                      "KEYW=sea", "PAGT=Sea $count$", "TARG=_top", "ALTE=look",
                                      "ALTP=mine", "SFIL=0", "SDIM=1", "SSIZ=1"}));
    window.BitBtn4Click();  // cancelled: nothing changes
    EXPECT_EQ(window.Label5->text(), QStringLiteral("copy.chd"));
}

}  // namespace
