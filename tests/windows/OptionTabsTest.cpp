// The main window's option tabs: switching, the command texts and their guard, the page names
// and their key filter, the start number, the enabling rules, and the named option sets.
#include "KeyInput.h"
#include "WiredRunFixture.h"

#include "options/FixedOptionFiles.h"
#include "support/LastItem.h"
#include "support/OptionFileText.h"
#include "support/ScriptedFileDialogs.h"
#include "windows/controls/TButtonTabs.h"
#include "windows/controls/TLimitedEdit.h"
#include "windows/controls/TRadioGroup.h"
#include "windows/controls/TSpinButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Exercises the main window's option tabs: which panel each tab shows, the typing limits and
// command guard on the link texts, the keyboard filter on page names, the start-number spin
// buttons and number length, the enabling rules, and loading and saving named option sets.
// OptionTabs starts a bare program for each test. OptionSets also wires the run, so the real
// option files beside the program are read and written. Message boxes and file dialogs are
// scripted, and their records are checked. kNextWarning is the box text expected when $next$
// reaches its own field.
const QString kNextWarning = QStringLiteral(
    "You've typed \"$next$\", but it's not allowed in this edit field,\rthis entry will create a "
    "recursive replacement !\r\rThis entry is about to be cleared !");

class OptionTabs : public ProgramFixture {
protected:
    // Each test starts a fresh program, so the form and the box record begin at their defaults.
    void SetUp() override { start(); }

    // The eight size choices, in the order the checks below walk them.
    QList<QRadioButton*> sizes() const
    {
        return {form->x100100, form->x200200, form->x300300, form->x400400,
                form->x320240, form->x640480, form->x800600, form->x1024768};
    }
};

class TabSwitch : public OptionTabs, public ::testing::WithParamInterface<int> {};
}  // namespace

TEST_P(TabSwitch, ShowsOnlyTheChosenPanelAtItsPlace)
{
    const int index = GetParam();
    // Start from another tab, so each choice is a change.
    form->TabControl1->clickTab(index == 2 ? 3 : 2);
    form->TabControl1->clickTab(index);
    QFrame* const panels[] = {form->Panel10, form->Panel8, form->Panel11, form->Panel9, form->Panel7};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(panels[i]->isVisibleTo(form), i == index) << i;
    // Whichever panel is shown sits at the same place.
    EXPECT_EQ(panels[index]->pos(), QPoint(138, 310));
    // The thumbnail list belongs to the first tab only.
    EXPECT_EQ(form->thumbnail->isVisibleTo(form), index == 0);
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabSwitch, ::testing::Range(0, 5));

TEST_F(OptionTabs, EnteringTheTabControlBringsBackTheThumbnailListOnlyOnTheFirstTab)
{
    form->thumbnail->hide();  // as "Show layout" leaves it
    // Entering on the first tab shows the thumbnail list again. On tab 3 it stays hidden and
    // Panel9 stays shown.
    form->TabControl1Enter();
    EXPECT_TRUE(form->thumbnail->isVisibleTo(form));

    form->TabControl1->clickTab(3);
    form->TabControl1Enter();
    EXPECT_FALSE(form->thumbnail->isVisibleTo(form));
    EXPECT_TRUE(form->Panel9->isVisibleTo(form));
}

TEST_F(OptionTabs, FocusComingToTheTabsOnTheFirstTabBringsBackTheThumbnailList)
{
    form->show();
    form->activateWindow();
    QApplication::processEvents();
    form->Button3->setFocus();
    form->thumbnail->hide();
    // The first push-button child of the tab control is the first tab.
    auto* firstTab = form->TabControl1->findChildren<QPushButton*>().front();
    // A click on a tab gives it the focus (the offscreen platform gives none to a synthetic click).
    ASSERT_EQ(firstTab->focusPolicy(), Qt::StrongFocus);
    firstTab->setFocus(Qt::MouseFocusReason);
    firstTab->click();
    EXPECT_TRUE(form->thumbnail->isVisibleTo(form));
}

TEST_F(OptionTabs, StartWithTheirDefaults)
{
    const std::pair<QLineEdit*, const char*> texts[] = {
        {form->Next_label, "Next"}, {form->previous_label, "Previous"}, {form->first_label, "First"},
        {form->Last_label, "Last"}, {form->freetext, "Free text"}, {form->ownfilename, "page"},
        {form->differentfilename, "index"}};
    for (const auto& [edit, text] : texts)
        EXPECT_EQ(edit->text(), QLatin1String(text));
    // Limits bind typing only: freetext allows 200 characters, the other edits 80.
    const std::pair<QLineEdit*, int> limits[] = {
        {form->Next_label, 80}, {form->previous_label, 80}, {form->first_label, 80},
        {form->Last_label, 80}, {form->freetext, 200}, {form->ownfilename, 80},
        {form->differentfilename, 80}};
    for (const auto& [edit, limit] : limits)
        EXPECT_EQ(static_cast<controls::TLimitedEdit*>(edit)->typingLimit(), limit);
    EXPECT_EQ(form->basesize->ItemIndex(), 1);
    EXPECT_TRUE(form->default_->isChecked());
    // A number length of 4 pads the start number 1 as 0001.
    EXPECT_EQ(form->ScrollBar4->value(), 4);
    EXPECT_EQ(form->Label38->text(), QStringLiteral("0001"));
    EXPECT_TRUE(form->Counterreset->isChecked());
    EXPECT_FALSE(form->Linkchecker->isChecked());
    EXPECT_FALSE(form->usedifferentfirst->isChecked());
    EXPECT_FALSE(form->AspectRatio->isChecked());
    EXPECT_FALSE(form->differentfilename->isEnabled());
    EXPECT_TRUE(form->x100100->isChecked());
    for (QRadioButton* size : sizes())
        EXPECT_FALSE(size->isEnabled());
}

namespace {
struct SpinCase {
    const char* name;
    qint64 start;
    int control;  // 1: steps of 100, 2: of 10, 3: of 1
    bool up;
    qint64 result;
    // Gives each case its name in gtest output.
    friend void PrintTo(const SpinCase& c, std::ostream* os) { *os << c.name; }
};

class StartNumberSpin : public OptionTabs, public ::testing::WithParamInterface<SpinCase> {};
}  // namespace

TEST_P(StartNumberSpin, StepsOnlyWhenTheStepStaysWithinTheBounds)
{
    const SpinCase& c = GetParam();
    controls::TSpinButton* const spins[] = {form->SpinButton1, form->SpinButton2, form->SpinButton3};
    // Each TSpinButton holds UpButton and DownButton tool buttons, and the chosen half is clicked
    // as a user would click it.
    auto* half = spins[c.control - 1]->findChild<QToolButton*>(c.up ? QStringLiteral("UpButton")
                                                                    : QStringLiteral("DownButton"));
    ASSERT_NE(half, nullptr);
    form->StartNumber = c.start;
    // Cleared first, so the check proves that the click rewrote the label even when no step was
    // taken.
    form->Label38->clear();
    half->click();
    EXPECT_EQ(form->StartNumber, c.result);
    // Both labels are refreshed whether or not a step was taken.
    const QString shown = QString::number(c.result).rightJustified(4, QLatin1Char('0'));
    EXPECT_EQ(form->Label38->text(), shown);
    EXPECT_EQ(form->Label42->text(), shown);
}

// An upward step that would pass 500000 is refused: 499995 goes up by one but not by ten, and
// 500000 cannot step up at all. A downward step needs a result above 1: 12 down by ten gives 2,
// but 11 and 101 stay, since the result would be 1. A number left above the top, such as 600000,
// can still step down.
INSTANTIATE_TEST_SUITE_P(
    Bounds, StartNumberSpin,
    ::testing::Values(SpinCase{"FiveBelowTopByOne", 499995, 3, true, 499996},
                      SpinCase{"FiveBelowTopByTen", 499995, 2, true, 499995},
                      SpinCase{"FiveBelowTopByHundred", 499995, 1, true, 499995},
                      SpinCase{"TopByOne", 500000, 3, true, 500000},
                      SpinCase{"BelowTopByTen", 499989, 2, true, 499999},
                      SpinCase{"OneDown", 1, 3, false, 1},
                      SpinCase{"OneDownByTen", 1, 2, false, 1},
                      SpinCase{"ElevenDownByTen", 11, 2, false, 11},
                      SpinCase{"TwelveDownByTen", 12, 2, false, 2},
                      SpinCase{"HundredOneDownByHundred", 101, 1, false, 101},
                      SpinCase{"HundredOneDownByTen", 101, 2, false, 91},
                      SpinCase{"AfterARunDownByHundred", 600000, 1, false, 599900},
                      SpinCase{"AfterARunUp", 600000, 3, true, 600000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionTabs, TheSpinButtonsSetToOneAndTheNumberLengthDriveTheShownNumber)
{
    form->StartNumber = 7;
    form->SpinButton3->findChild<QToolButton*>(QStringLiteral("UpButton"))->click();
    EXPECT_EQ(form->StartNumber, 8);
    EXPECT_EQ(form->Label38->text(), QStringLiteral("0008"));
    // Length 1 drops the padding, and both labels follow at once.
    form->ScrollBar4->setValue(1);
    EXPECT_EQ(form->Label38->text(), QStringLiteral("8"));
    EXPECT_EQ(form->Label42->text(), QStringLiteral("8"));
    // 123456 is longer than length 4 and is shown whole.
    form->StartNumber = 123456;
    form->ScrollBar4->setValue(4);
    EXPECT_EQ(form->Label42->text(), QStringLiteral("123456"));
    // Button22 sets the number back to 1 and refreshes the label.
    form->Button22->click();
    EXPECT_EQ(form->StartNumber, 1);
    EXPECT_EQ(form->Label38->text(), QStringLiteral("0001"));
}

TEST_F(OptionTabs, TypingACommandIntoItsOwnTextIsWarnedAboutAndCut)
{
    form->Next_label->clear();
    // The guard matches $Next$ regardless of letter case and cuts the command out, leaving x.
    typeText(form->Next_label, QStringLiteral("x$Next$"));
    EXPECT_EQ(boxes.texts(), QStringList{kNextWarning});
    EXPECT_EQ(boxes.captions(), QStringList{"ERROR"});
    EXPECT_EQ(boxes.boxes().front().flags, unsigned(platform::MB_OK));
    EXPECT_EQ(form->Next_label->text(), QStringLiteral("x"));
}

TEST_F(OptionTabs, EveryOccurrenceSetInCodeGetsItsOwnWarning)
{
    struct Case {
        QLineEdit* windows::TForm1::*edit;
        const char* text;
        const char* clean;
        int warnings;
    };
    // Text set in code is guarded too, with one warning per cut. $ne$next$xt$ loses its inner
    // $next$, which leaves a new $next$, cut with a second warning. Each field guards only its own
    // command, so $first$ in freetext and $previous$ in Next_label pass untouched.
    const Case cases[] = {
        {&windows::TForm1::Next_label, "a$next$b$next$c", "abc", 2},
        {&windows::TForm1::freetext, "a$FREETEXT$b$freetext$c", "abc", 2},
        {&windows::TForm1::Next_label, "$ne$next$xt$", "", 2},  // a cut that makes a new one
        {&windows::TForm1::freetext, "$first$", "$first$", 0},
        {&windows::TForm1::Next_label, "$previous$", "$previous$", 0},
        {&windows::TForm1::Last_label, "", "", 0},
        {&windows::TForm1::first_label, "<$FIRST$>", "<>", 1},
        {&windows::TForm1::previous_label, "$Previous$", "", 1},
    };
    for (const Case& c : cases) {
        boxes.clear();
        (form->*c.edit)->setText(QLatin1String(c.text));
        EXPECT_EQ((form->*c.edit)->text(), QLatin1String(c.clean)) << c.text;
        EXPECT_EQ(boxes.boxes().size(), c.warnings) << c.text;
    }
}

TEST_F(OptionTabs, PageNameFieldsTakeOnlyNameCharactersFromTheKeyboard)
{
    form->usedifferentfirst->setChecked(true);
    // The tick above enables differentfilename, so both fields take keystrokes.
    for (QLineEdit* edit : {form->ownfilename, form->differentfilename}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->clear();
        // Letters and digits pass; space and dot are dropped. In the next line ä is dropped while
        // - and _ pass.
        typeText(edit, QStringLiteral("my page.1"));
        EXPECT_EQ(edit->text(), QStringLiteral("mypage1"));
        typeText(edit, QStringLiteral("\u00E4-_Z"));
        EXPECT_EQ(edit->text(), QStringLiteral("mypage1-_Z"));
        // Backspace takes the Z, then Home and Delete take the leading m, giving ypage1-_.
        pressKey(edit, Qt::Key_Backspace);
        pressKey(edit, Qt::Key_Home);
        pressKey(edit, Qt::Key_Delete);
        EXPECT_EQ(edit->text(), QStringLiteral("ypage1-_"));
        // The edit shortcuts pass.
        pressKey(edit, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        // Ctrl+A selected everything, so q replaces the whole text.
        typeText(edit, QStringLiteral("q"));
        EXPECT_EQ(edit->text(), QStringLiteral("q"));
        // Composed characters arrive as input-method text and are filtered too.
        QInputMethodEvent composed;
        // Of the committed ä1, only the digit is kept.
        composed.setCommitString(QStringLiteral("\u00E41"));
        QCoreApplication::sendEvent(edit, &composed);
        EXPECT_EQ(edit->text(), QStringLiteral("q1"));
        // Text that does not come from a keystroke is not filtered.
        edit->setText(QStringLiteral("a b.c"));
        EXPECT_EQ(edit->text(), QStringLiteral("a b.c"));
    }
}

TEST_F(OptionTabs, TypingLimitsStopTypingButKeepLongerValuesWhole)
{
    // 120 characters, above Next_label's limit of 80.
    const QString loaded(120, QLatin1Char('n'));
    form->Next_label->setText(loaded);
    EXPECT_EQ(form->Next_label->text(), loaded);
    form->Next_label->end(false);
    typeText(form->Next_label, QStringLiteral("xy"));
    EXPECT_EQ(form->Next_label->text(), loaded) << "no typing beyond the limit";
    pressKey(form->Next_label, Qt::Key_Backspace);
    EXPECT_EQ(form->Next_label->text().size(), 119) << "a long value can still be shortened";

    // Two short of freetext's 200, so only ab of abc fits.
    form->freetext->setText(QString(198, QLatin1Char('f')));
    form->freetext->end(false);
    typeText(form->freetext, QStringLiteral("abc"));
    EXPECT_EQ(form->freetext->text(), QString(198, QLatin1Char('f')) + QStringLiteral("ab"));

    // A paste is cut to the room left.
    form->first_label->setText(QString(78, QLatin1Char('f')));
    form->first_label->end(false);
    QApplication::clipboard()->setText(QStringLiteral("12345"));
    // Of the pasted 12345, only 12 fits into the two places left under 80.
    pressKey(form->first_label, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    EXPECT_EQ(form->first_label->text(), QString(78, QLatin1Char('f')) + QStringLiteral("12"));
}

TEST_F(OptionTabs, EnablingRulesFollowTheirCheckBoxes)
{
    form->usedifferentfirst->setChecked(true);
    EXPECT_TRUE(form->differentfilename->isEnabled());
    form->usedifferentfirst->setChecked(false);
    EXPECT_FALSE(form->differentfilename->isEnabled());

    form->AspectRatio->setChecked(true);
    for (QRadioButton* size : sizes())
        EXPECT_TRUE(size->isEnabled());
    // A size chosen while the group is enabled stays checked when AspectRatio disables the group
    // and when it enables it again.
    form->x640480->setChecked(true);
    form->AspectRatio->setChecked(false);
    for (QRadioButton* size : sizes())
        EXPECT_FALSE(size->isEnabled());
    EXPECT_TRUE(form->x640480->isChecked());
    form->AspectRatio->setChecked(true);
    EXPECT_TRUE(form->x640480->isChecked());
    EXPECT_TRUE(form->x640480->isEnabled());
}

namespace {
// The windows with the real option files beside the program.
class OptionSets : public WiredRunFixture {
protected:
    void SetUp() override
    {
        start();
        // wireRun connects the windows to the option files beside the program, which these tests
        // load and save.
        wireRun();
    }

    testsupport::ScriptedFileDialogs dialogs;
};
}  // namespace

TEST_F(OptionSets, TheMainOptionsFileFillsTheEditsInFileOrderThroughTheirGuards)
{
    // 150 characters, above first_label's typing limit of 80.
    const QString longText(150, QLatin1Char('t'));
    tree.write(QStringLiteral("prog/galvoptions.cfg"),
               testsupport::crlfLines({"ADDITIONALOPTIONS", "NEXT=a$next$", "PREV=p", "FIRS=" + longText,
                                       "LAST=l", "FREE=$freetext$f", "BROW=2", "THUS=0", "PAGN=my page"}));
    // The keys are applied in file order, so NEXT's warning is the first box and FREE's is the
    // last.
    form->LoadAdditionalOptions();

    // One warning each for NEXT and FREE. The long FIRS value is kept whole because limits bind
    // typing only, and PAGN keeps its space because the page-name filter acts only on keystrokes.
    // BROW=2 ticks netscape and THUS=0 sets basesize to 0.
    EXPECT_EQ(boxes.texts().size(), 2);
    ASSERT_FALSE(boxes.texts().isEmpty());
    EXPECT_TRUE(boxes.texts().front().contains(QStringLiteral("\"$next$\"")));
    EXPECT_TRUE(testsupport::lastOf(boxes.texts()).contains(QStringLiteral("\"$freetext$\"")));
    EXPECT_EQ(form->Next_label->text(), QStringLiteral("a"));
    EXPECT_EQ(form->first_label->text(), longText);
    EXPECT_EQ(form->freetext->text(), QStringLiteral("f"));
    EXPECT_EQ(form->ownfilename->text(), QStringLiteral("my page"));
    EXPECT_TRUE(form->netscape->isChecked());
    EXPECT_EQ(form->basesize->ItemIndex(), 0);
}

TEST_F(OptionSets, CommandConfigurationsLoadAndSaveFromTheGlyphButtons)
{
    const QString ccd = tree.write(QStringLiteral("prog/own_config_files/command_cfg/mine.ccd"),
                                   testsupport::crlfLines({"[ADDITIONALOPTIONS]", "NEXT=Weiter",
                                                           "PREV=$previous$Zur\u00FCck", "FIRS=Erste",
                                                           "LAST=Letzte", "FREE=Frei"}));
    dialogs.answer({ccd});
    // BitBtn3 loads the .ccd chosen in the scripted dialog and shows its name on Label54. The
    // $previous$ in PREV is cut with one warning.
    form->BitBtn3->click();
    EXPECT_EQ(form->Label54->text(), QStringLiteral("mine.ccd"));
    EXPECT_EQ(form->Next_label->text(), QStringLiteral("Weiter"));
    EXPECT_EQ(form->previous_label->text(), QStringLiteral("Zur\u00FCck"));
    EXPECT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(testsupport::lastOf(dialogs.dialogs()).filter, QStringLiteral("Command Config Datas (*.ccd)"));

    const QString saved = tree.path(QStringLiteral("prog/own_config_files/command_cfg/copy.ccd"));
    form->Last_label->setText(QStringLiteral("Ende"));
    dialogs.answer({saved});
    // BitBtn4 saves the current commands to the chosen file, including the Last_label edit made
    // just before.
    form->BitBtn4->click();
    EXPECT_EQ(form->Label54->text(), QStringLiteral("copy.ccd"));
    ASSERT_TRUE(tree.exists(QStringLiteral("prog/own_config_files/command_cfg/copy.ccd")));
    EXPECT_TRUE(tree.read(QStringLiteral("prog/own_config_files/command_cfg/copy.ccd"))
                    .contains("LAST=Ende\r\n"));
}

TEST_F(OptionSets, CompleteConfigurationsComeFromTheFileMenu)
{
    // The folder is created but the file is not, so the save below makes it.
    const QString ccc = tree.mkdir(QStringLiteral("prog/own_config_files/complete_cfg")) + QStringLiteral("all.ccc");
    form->Next_label->setText(QStringLiteral("Vor"));
    dialogs.answer({ccc});
    ASSERT_TRUE(form->Savecompleteconfiguration1->isEnabled());
    // The save reports with one Info box.
    form->Savecompleteconfiguration1->trigger();
    ASSERT_TRUE(tree.exists(QStringLiteral("prog/own_config_files/complete_cfg/all.ccc")));
    EXPECT_EQ(boxes.captions(), QStringList{"Info"});

    boxes.clear();
    form->Next_label->setText(QStringLiteral("changed"));
    dialogs.answer({ccc});
    // Loading restores Vor over the later change and again reports with one Info box.
    form->Loadcompleteconfiguration1->trigger();
    EXPECT_EQ(form->Next_label->text(), QStringLiteral("Vor"));
    EXPECT_EQ(boxes.captions(), QStringList{"Info"});
}
