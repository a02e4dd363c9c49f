// The copy window: its first state, the naming patterns and the counter, the key filter and the
// name parts from outside, the copy with its closing box and its guards, and the way back into
// the main window.
#include "PictureFixture.h"
#include "WhenShown.h"

#include "windows/Tcopywin.h"
#include "windows/Tdestinationwin.h"
#include "windows/controls/TLimitedEdit.h"
#include "windows/controls/TSpinButton.h"

#include <QCheckBox>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Tests drive the copy window (Tcopywin) by calling its click handlers and setting its widgets,
// using the temporary tree, main form, program windows and recorded message boxes inherited from
// PictureFixture. SetUp starts in "pics" and points the form's DestinationDir at an empty "out"
// directory, so each copy result is read back through copies(). pictures() writes the source
// files, refreshes the main form's lists and fills Dateiliste, which is the list the copy walks.
// fileNameOptions() switches to new names and checks one pattern. Steps that must happen while
// exec or a copy loop is running are queued on zero-delay timers, so they run inside that loop.
class CopyWindow : public PictureFixture {
protected:
    void SetUp() override
    {
        startIn(QStringLiteral("pics"));
        copy = windows->copywin.get();
        // The destination is kept apart from the pictures so that copies never mix with their
        // sources, unless a test points DestinationDir somewhere else.
        tree.mkdir(QStringLiteral("out"));
        form->DestinationDir = tree.path(QStringLiteral("out"));
    }

    // Pictures in the picture directory (each of other bytes), to be copied in this order.
    void pictures(std::initializer_list<const char*> names)
    {
        // Each picture gets a width one larger than the one before (8, 9, 10, …), so the files
        // differ in bytes and each copy can be matched to its own source by content.
        int width = 8;
        for (const char* name : names)
            picture(QStringLiteral("pics/") + QLatin1String(name), width++, 8);
        // The main form's lists are refreshed so that it sees the new files; the thumbnail and
        // tool-button tests rely on this.
        form->FileListBox1->Update();
        form->DirectoryListBox1->Update();
        // Dateiliste is filled directly and in the given order, without any selection in the main
        // window.
        copy->Dateiliste.clear();
        for (const char* name : names)
            copy->Dateiliste << QLatin1String(name);
        // Clearing the boxes here means a test checks only the boxes raised by its own steps.
        boxes.clear();
    }

    void fileNameOptions(QRadioButton* pattern)
    {
        // Original names (RadioButton1) disable the pattern radios, so RadioButton2 must be
        // checked first. The handler is then called by hand, because setChecked emits no click.
        copy->RadioButton2->setChecked(true);
        pattern->setChecked(true);
        copy->RadioButton3Click();
    }

    QStringList copies() const { return tree.files(QStringLiteral("out")); }

    // This is the program's own window, owned by windows. Its counter and settings carry over
    // between the steps of one test.
    windows::Tcopywin* copy = nullptr;
};

TEST_F(CopyWindow, StartsWithOriginalNamesTheTestnameExampleAndTheNamePatternsOff)
{
    EXPECT_EQ(copy->windowTitle(), QStringLiteral("Copy files to destination directory"));
    EXPECT_EQ(copy->size(), QSize(494, 393));
    EXPECT_EQ(copy->Label8->text(), QStringLiteral("Testname"));
    EXPECT_EQ(copy->Label6->text(), QStringLiteral("0001"));
    EXPECT_EQ(copy->CopyCounter, 0);
    EXPECT_TRUE(copy->RadioButton1->isChecked());
    EXPECT_TRUE(copy->RadioButton3->isChecked());
    // All of these stay disabled while "Take original filenames" is checked. The object name in
    // the failure message tells which one was not.
    for (QWidget* control : std::initializer_list<QWidget*>{
             copy->RadioButton3, copy->RadioButton6, copy->Edit1, copy->Edit4, copy->SpinButton1,
             copy->SpinButton4, copy->Button1, copy->RadioButton7, copy->RadioButton8, copy->Button3})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_FALSE(copy->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // setChecked alone flips the enabled state, so enabling follows the radio's toggled state
    // rather than a click handler.
    copy->RadioButton2->setChecked(true);
    EXPECT_TRUE(copy->Edit1->isEnabled());
    EXPECT_TRUE(copy->SpinButton4->isEnabled());
    copy->RadioButton1->setChecked(true);
    EXPECT_FALSE(copy->Edit1->isEnabled());
    EXPECT_TRUE(copy->RadioButton3->isChecked());  // kept while disabled
}

TEST_F(CopyWindow, ShowingCountsThePicturesAndShowsTheDestination)
{
    // One list of three pictures and one empty list: with no pictures, the copy button (Button3)
    // stays disabled.
    for (const QStringList& list : {QStringList{"a.jpg", "b.jpg", "c.jpg"}, QStringList{}}) {
        copy->Dateiliste = list;
        copy->FormShow();
        EXPECT_EQ(copy->Label1->text(), QStringLiteral("You have selected %1 pictures for the copy")
                                            .arg(list.size()));
        EXPECT_EQ(copy->Label3->text(), form->DestinationDir);
        EXPECT_EQ(copy->Button3->isEnabled(), !list.isEmpty());
    }
}

TEST_F(CopyWindow, NewPlusOriginalGivesTheLowerCaseJpgExtensionAndTheSameBytes)
{
    // The prefix pattern with its default "Prename_" turns "Holiday.JPG" into
    // "Prename_Holiday.jpg". Only the extension is lowered; the base keeps its case.
    pictures({"Holiday.JPG"});
    fileNameOptions(copy->RadioButton3);
    copy->Button3Click();
    EXPECT_EQ(copies(), QStringList{"Prename_Holiday.jpg"});
    EXPECT_EQ(tree.read(QStringLiteral("out/Prename_Holiday.jpg")),
              tree.read(QStringLiteral("pics/Holiday.JPG")));
    // A single "info" box with exactly this text is how a copy with no misses reports.
    EXPECT_EQ(boxes.texts(), QStringList{"All files copyied !"});
    EXPECT_EQ(boxes.captions(), QStringList{"info"});
}

TEST_F(CopyWindow, NumbersGoOnFromTheLastCopyAndAfterReset)
{
    pictures({"a.jpg", "b.jpg", "c.jpg"});
    // The number-then-suffix pattern numbers three pictures 0001, 0002 and 0003. Label6 shows the
    // last number used, and the progress bar stops at 2, one below the count.
    fileNameOptions(copy->RadioButton6);
    copy->Button3Click();
    EXPECT_EQ(copies(), (QStringList{"0001_NEW.jpg", "0002_NEW.jpg", "0003_NEW.jpg"}));
    EXPECT_EQ(copy->Label6->text(), QStringLiteral("0003"));
    EXPECT_EQ(copy->ProgressBar1->value(), 2);
    // The reset sets the counter to 1, so the next copy takes number 2 ("0002_NEW.jpg") and Label6
    // follows.
    copy->Button1Click();
    copy->Dateiliste = QStringList{"a.jpg"};
    copy->Button3Click();
    EXPECT_TRUE(copies().contains(QStringLiteral("0002_NEW.jpg")));
    EXPECT_EQ(copy->Label6->text(), QStringLiteral("0002"));
}

TEST_F(CopyWindow, TheCounterRunsPastTheSpinLimitDuringACopy)
{
    pictures({"a.jpg"});
    fileNameOptions(copy->RadioButton5);
    // Label6 starts at "0001", which shows four digits. Four up steps reach eight digits, the top.
    for (int i = 0; i < 4; ++i)
        copy->SpinButton1UpClick();
    // The next number, 100000000, has nine digits. The name takes it whole, so neither the digit
    // count nor the spin limit cuts a number made during a copy.
    copy->CopyCounter = 99999999;
    copy->Button3Click();
    EXPECT_EQ(copies(), QStringList{"NEW_100000000.jpg"});
}

TEST_F(CopyWindow, OriginalNamesStillAdvanceACounterPattern)
{
    pictures({"a.jpg", "b.jpg"});
    copy->RadioButton5->setChecked(true);  // checked, but "Take original filenames" rules
    // Names stay original, yet CopyCounter ends at 2 after two pictures: a checked counter pattern
    // advances once per copied picture.
    copy->Button3Click();
    EXPECT_EQ(copies(), (QStringList{"a.jpg", "b.jpg"}));
    EXPECT_EQ(copy->CopyCounter, 2);
}

TEST_F(CopyWindow, SpinStepsStayInTheirRangesAndPadTheCounter)
{
    struct Case {
        const char* name;
        int digits;
        qint64 counter;
        // A plain function pointer is enough, since lambdas without captures convert to it.
        void (*step)(windows::Tcopywin&);
        int expectedDigits;
        qint64 expectedCounter;
        const char* label6;
    };
    using W = windows::Tcopywin;
    // Worked rows: the digits stay within 1 to 8, minus steps never go below 1 ("minus 10 at 5"
    // gives 1), and "plus 10" stops at 99999999. Label6 pads the counter with zeros to the digit
    // count, so 41 + 1 with four digits shows "0042".
    const Case cases[] = {
        {"digits down at 1", 1, 7, [](W& w) { w.SpinButton1DownClick(); }, 1, 7, "7"},
        {"digits up at 8", 8, 7, [](W& w) { w.SpinButton1UpClick(); }, 8, 7, "00000007"},
        {"digits up at counter 0", 4, 0, [](W& w) { w.SpinButton1UpClick(); }, 5, 0, "00000"},
        {"minus 1 at 0", 4, 0, [](W& w) { w.SpinButton2DownClick(); }, 4, 1, "0001"},
        {"plus 1", 4, 41, [](W& w) { w.SpinButton2UpClick(); }, 4, 42, "0042"},
        {"minus 10 at 5", 4, 5, [](W& w) { w.SpinButton3DownClick(); }, 4, 1, "0001"},
        {"plus 10 near the top", 8, 99999995, [](W& w) { w.SpinButton3UpClick(); }, 8, 99999999, "99999999"},
        {"plus 100", 4, 1, [](W& w) { w.SpinButton4UpClick(); }, 4, 101, "0101"},
        {"minus 100 at 150", 4, 150, [](W& w) { w.SpinButton4DownClick(); }, 4, 50, "0050"},
        {"reset", 4, 500, [](W& w) { w.Button1Click(); }, 4, 1, "0001"},
    };
    // All rows share one window, so each row sets both the digits and the counter first and does
    // not depend on the row before.
    for (const Case& c : cases) {
        copy->CopyCounterDigits = c.digits;
        copy->CopyCounter = c.counter;
        c.step(*copy);
        EXPECT_EQ(copy->CopyCounterDigits, c.expectedDigits) << c.name;
        EXPECT_EQ(copy->CopyCounter, c.expectedCounter) << c.name;
        EXPECT_EQ(copy->Label6->text(), QLatin1String(c.label6)) << c.name;
    }
}

TEST_F(CopyWindow, UpcaseTurnsTheNameButNotTheExtension)
{
    pictures({"pic.jpg"});
    // The original-name-then-suffix pattern; the example shows the suffix "_POSTNAME".
    fileNameOptions(copy->RadioButton4);
    copy->specialdownup->setChecked(true);
    // This is called by hand because setChecked emits no click. It is the step that enables the
    // case radios, with RadioButton8 as upcase.
    copy->specialdownupClick();
    EXPECT_TRUE(copy->RadioButton8->isEnabled());
    copy->RadioButton8->setChecked(true);
    copy->RadioButton8Click();
    EXPECT_EQ(copy->Label8->text(), QStringLiteral("TESTNAME_POSTNAME"));
    copy->Button3Click();
    // "pic.jpg" becomes "PIC_POSTNAME.jpg": the whole base is upper-cased but the ".jpg" stays
    // lower.
    EXPECT_EQ(copies(), QStringList{"PIC_POSTNAME.jpg"});
}

TEST_F(CopyWindow, TypedKeysOutsideTheNameCharactersAreSwallowed)
{
    copy->RadioButton2->setChecked(true);
    struct Key {
        int key;
        QString text;
        bool passes;
    };
    // Letters of either case, digits, "-" and "_" pass. Space, ".", "/", backslash, a non-ASCII
    // letter and "&" are swallowed.
    const Key keys[] = {
        {Qt::Key_A, "a", true},          {Qt::Key_Z, "Z", true},
        {Qt::Key_5, "5", true},          {Qt::Key_Minus, "-", true},
        {Qt::Key_Underscore, "_", true}, {Qt::Key_Space, " ", false},
        {Qt::Key_Period, ".", false},    {Qt::Key_Slash, "/", false},
        {Qt::Key_Backslash, "\\", false}, {Qt::Key_Adiaeresis, QStringLiteral("\u00e4"), false},
        {Qt::Key_Ampersand, "&", false},
    };
    for (const Key& k : keys) {
        // Each key starts from "x" with the cursor at the end, so an accepted key gives "x"
        // followed by its text.
        copy->Edit2->setText(QStringLiteral("x"));
        copy->Edit2->setCursorPosition(1);
        QKeyEvent press(QEvent::KeyPress, k.key, Qt::NoModifier, k.text);
        QCoreApplication::sendEvent(copy->Edit2, &press);
        EXPECT_EQ(copy->Edit2->text(), k.passes ? QStringLiteral("x") + k.text : QStringLiteral("x"))
            << k.text.toStdString();
    }
    // Editing keys are not filtered: Backspace removes the "x" left after the swallowed "&".
    QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
    QCoreApplication::sendEvent(copy->Edit2, &backspace);
    EXPECT_EQ(copy->Edit2->text(), QString());
    // Twenty characters may be typed, not more.
    copy->Edit2->setText(QString(20, QLatin1Char('b')));
    QKeyEvent more(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(copy->Edit2, &more);
    EXPECT_EQ(copy->Edit2->text(), QString(20, QLatin1Char('b')));
    // Swallowed keys raise no message box.
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(CopyWindow, ChangingAnEditChecksItsPatternAndRebuildsTheExample)
{
    copy->RadioButton2->setChecked(true);
    // Changing the after-number part (Edit4) checks its own pattern, RadioButton6, and the example
    // becomes "0001_OLD".
    copy->Edit4->setText(QStringLiteral("_OLD"));
    EXPECT_TRUE(copy->RadioButton6->isChecked());
    EXPECT_EQ(copy->Label8->text(), QStringLiteral("0001_OLD"));
    QFocusEvent focus(QEvent::FocusIn);
    // Focus alone, without any change, moves the pattern to the one the edit belongs to.
    QCoreApplication::sendEvent(copy->Edit1, &focus);
    EXPECT_TRUE(copy->RadioButton3->isChecked());
    EXPECT_EQ(copy->Label8->text(), QStringLiteral("Prename_Testname"));
}

TEST_F(CopyWindow, PastedNamePartsThatLeadElsewhereAreRefusedAndLongOnesCut)
{
    copy->RadioButton2->setChecked(true);
    // selectAll makes each paste replace the whole part, so a refused paste can be seen leaving
    // the previous "Prename_".
    const auto paste = [this](const QString& text) {
        QApplication::clipboard()->setText(text);
        copy->Edit1->selectAll();
        QKeyEvent keys(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::sendEvent(copy->Edit1, &keys);
    };
    for (const QString& pasted : {QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral(".."),
                                  QStringLiteral(".")}) {
        boxes.clear();
        paste(pasted);
        EXPECT_EQ(copy->Edit1->text(), QStringLiteral("Prename_")) << pasted.toStdString();
        EXPECT_EQ(boxes.captions(), QStringList{"ERROR"}) << pasted.toStdString();
        // The refusal box quotes the pasted text and uses "\r" as its line break.
        EXPECT_EQ(boxes.texts().value(0),
                  QStringLiteral("The name part \"") + pasted
                      + QStringLiteral("\" is not allowed !\rA name part may not hold \"/\", and "
                                       "it may not be \".\" or \"..\"."));
    }
    // A paste is cut at the typing limit; a plain one passes and checks its pattern.
    boxes.clear();
    // An over-long paste of 25 characters is cut to 20, not refused.
    paste(QString(25, QLatin1Char('p')));
    EXPECT_EQ(copy->Edit1->text(), QString(20, QLatin1Char('p')));
    paste(QStringLiteral("back\\slash_"));  // an ordinary character of a name here
    EXPECT_EQ(copy->Edit1->text(), QStringLiteral("back\\slash_"));
    // With the before-number pattern checked, a paste into Edit1 switches the pattern back to
    // RadioButton3.
    copy->RadioButton5->setChecked(true);
    paste(QStringLiteral("Ok part"));
    EXPECT_EQ(copy->Edit1->text(), QStringLiteral("Ok part"));
    EXPECT_TRUE(copy->RadioButton3->isChecked());
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(CopyWindow, LoadedNamePartsAreTakenWholeWithoutCheckingARadioAndUnsafeOnesRefused)
{
    options::TAdditionalOptions loaded;
    loaded.NewBeforeOriginal = QStringLiteral("../x");
    loaded.NewAfterOriginal = QStringLiteral("far_longer_than_twenty_characters");
    loaded.NewBeforeNumber = QStringLiteral("a/b");
    loaded.NewAfterNumber = QStringLiteral("_END");
    // Two parts are refused ("../x" and "a/b"), each with one ERROR box, and the shown defaults
    // "Prename_" and "NEW_" stay. The 33-character part is taken whole, past the typing limit.
    copy->takeNameParts(loaded);
    EXPECT_EQ(boxes.captions(), (QStringList{"ERROR", "ERROR"}));
    EXPECT_TRUE(boxes.texts().at(0).contains(QStringLiteral("\"../x\"")));
    options::TAdditionalOptions shown;
    copy->fillNameParts(shown);
    EXPECT_EQ(shown.NewBeforeOriginal, QStringLiteral("Prename_"));
    EXPECT_EQ(shown.NewAfterOriginal, QStringLiteral("far_longer_than_twenty_characters"));
    EXPECT_EQ(shown.NewBeforeNumber, QStringLiteral("NEW_"));
    EXPECT_EQ(shown.NewAfterNumber, QStringLiteral("_END"));
    // RadioButton3 is the starting pattern, so loading parts checked no other radio.
    EXPECT_TRUE(copy->RadioButton3->isChecked());
}

TEST_F(CopyWindow, NoCopyLandsOutsideTheDestination)
{
    // A part the window would refuse, set behind its back: the copy still stays inside.
    pictures({"a.jpg"});
    fileNameOptions(copy->RadioButton3);
    {
        // The blocker stops the edit's change handling, so the refused part is set without being
        // checked.
        const QSignalBlocker quiet(copy->Edit1);
        copy->Edit1->setText(QStringLiteral("../x"));
    }
    // The example is rebuilt by hand, since the blocked edit did not rebuild it.
    copy->BuildExampleName();
    copy->Button3Click();
    EXPECT_TRUE(copies().isEmpty());
    // Resolved from "out", "../x" plus "a.jpg" would reach the tree root. Neither root name
    // appears, and there is still just one info box.
    EXPECT_FALSE(tree.exists(QStringLiteral("x.jpg")));
    EXPECT_FALSE(tree.exists(QStringLiteral("xa.jpg")));
    EXPECT_EQ(boxes.captions(), QStringList{"info"});
}

TEST_F(CopyWindow, ExistingTargetsAreKeptUnlessOverwriteAndTheBoxCountsTheMisses)
{
    pictures({"a.jpg", "b.jpg", "c.jpg"});
    // An older, different b.jpg is already in the destination.
    tree.write(QStringLiteral("out/b.jpg"), "old b");
    // CheckBox2 (overwrite) is off, so b.jpg keeps its old content while a and c are copied. The
    // box counts the one miss out of three and names the first.
    copy->Button3Click();
    EXPECT_EQ(tree.read(QStringLiteral("out/b.jpg")), QByteArray("old b"));
    EXPECT_EQ(tree.read(QStringLiteral("out/a.jpg")), tree.read(QStringLiteral("pics/a.jpg")));
    EXPECT_EQ(tree.read(QStringLiteral("out/c.jpg")), tree.read(QStringLiteral("pics/c.jpg")));
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.captions(), QStringList{"info"});
    EXPECT_EQ(boxes.texts(),
              QStringList{"1 of 3 pictures were not copied !\rThe first one is \"b.jpg\"."});

    boxes.clear();
    // With overwrite on, the same three pictures copy over what exists, including b.jpg, and the
    // report is the plain success text.
    copy->CheckBox2->setChecked(true);
    copy->Button3Click();
    EXPECT_EQ(tree.read(QStringLiteral("out/b.jpg")), tree.read(QStringLiteral("pics/b.jpg")));
    EXPECT_EQ(boxes.texts(), QStringList{"All files copyied !"});
}

TEST_F(CopyWindow, CopyingIntoThePictureDirectoryLeavesEveryPictureWhole)
{
    pictures({"a.jpg", "b.jpg"});
    const QByteArray a = tree.read(QStringLiteral("pics/a.jpg"));
    // Destination and source are the same directory, and overwrite is on.
    form->DestinationDir = form->DirectoryListBox1->Directory();
    copy->CheckBox2->setChecked(true);
    copy->Button3Click();
    // Each picture is skipped rather than written onto itself: the bytes stay the same, no file is
    // added, and both pictures count as misses.
    EXPECT_EQ(tree.read(QStringLiteral("pics/a.jpg")), a);
    EXPECT_EQ(tree.files(QStringLiteral("pics")), (QStringList{"a.jpg", "b.jpg"}));
    EXPECT_EQ(boxes.texts(),
              QStringList{"2 of 2 pictures were not copied !\rThe first one is \"a.jpg\"."});
}

TEST_F(CopyWindow, TwoPicturesMadeTheSameNameKeepTheFirstCopy)
{
    // Once downcased, "A.jpg" and "a.jpg" both map to "a.jpg".
    pictures({"A.jpg", "a.jpg"});
    copy->specialdownup->setChecked(true);
    copy->specialdownupClick();  // downcase
    copy->CheckBox2->setChecked(true);
    copy->Button3Click();
    // Even with overwrite on, the second picture does not replace the copy the first one made in
    // this run. The content comes from A.jpg, and one miss is counted.
    EXPECT_EQ(copies(), QStringList{"a.jpg"});
    EXPECT_EQ(tree.read(QStringLiteral("out/a.jpg")), tree.read(QStringLiteral("pics/A.jpg")));
    EXPECT_EQ(boxes.texts(),
              QStringList{"1 of 2 pictures were not copied !\rThe first one is \"a.jpg\"."});
}

TEST_F(CopyWindow, WhileACopyRunsNothingStartsAnotherChangesTheDestinationOrCloses)
{
    pictures({"a.jpg"});
    QList<bool> enabled;
    // The timer fires inside the copy loop's event processing, while Button3Click below is
    // running.
    QTimer::singleShot(0, copy, [&] {
        enabled = {copy->Button3->isEnabled(), copy->Button4->isEnabled(),
                   copy->Button2->isEnabled()};
        copy->Button3Click();  // a second start from inside the loop does nothing
        copy->Button2Click();
    });
    copy->Button3Click();
    // During the copy, start, select-directory and close were all disabled. Afterwards all three
    // come back, and the single success box shows the nested start copied nothing more.
    EXPECT_EQ(enabled, (QList<bool>{false, false, false}));
    EXPECT_EQ(boxes.texts(), QStringList{"All files copyied !"});
    EXPECT_TRUE(copy->Button3->isEnabled());
    EXPECT_TRUE(copy->Button4->isEnabled());
    EXPECT_TRUE(copy->Button2->isEnabled());
    // Finishing a copy does not re-enable the name parts that the original-names option disables.
    EXPECT_FALSE(copy->Edit1->isEnabled());  // still "Take original filenames"
}

TEST_F(CopyWindow, EscapeDoesNothingAndACloseRequestActsAsClose)
{
    // The window has no close box, but a window manager may draw one (or send Alt+F4): that
    // request must not be dead, it is "Close", with "Use dest. direc." as Close takes it.
    copy->CheckBox1->setChecked(true);
    bool openAfterEscape = false;
    QTimer::singleShot(0, copy, [&] {
        // Neither reject() nor Escape closes the window. close() stands for "Close": exec returns
        // 1, and with CheckBox1 ticked the destination is handed on.
        copy->reject();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(copy, &esc);
        openAfterEscape = copy->isVisible();
        copy->close();
    });
    WhenShown leaveIfStillOpen(copy, [] {});
    // The timer's steps run inside this modal loop.
    const int result = copy->exec();
    EXPECT_TRUE(openAfterEscape);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(copy->UseDestinationAfterCopy, form->DestinationDir);
}

TEST_F(CopyWindow, ACloseRequestWhileACopyRunsDoesNothing)
{
    pictures({"a.jpg"});
    bool openWhileCopying = false;
    QString destinationAfter;
    // The outer timer runs inside exec. The inner one runs inside the copy it starts, where both
    // close requests must be ignored.
    QTimer::singleShot(0, copy, [&] {
        // Runs inside the copy's own event processing.
        QTimer::singleShot(0, copy, [&] {
            copy->close();
            windows->destinationwin->close();
            // The window is still visible and the copy is still running after both close requests,
            // and the destination window's close left DestinationDir as it was.
            openWhileCopying = copy->isVisible() && copy->copyRunning();
            destinationAfter = form->DestinationDir;
        });
        copy->Button3Click();
        // Once the copy is over, Close works and exec returns 1.
        copy->Button2Click();
    });
    const QString destinationBefore = form->DestinationDir;
    EXPECT_EQ(copy->exec(), 1);
    EXPECT_TRUE(openWhileCopying);
    EXPECT_EQ(destinationAfter, destinationBefore);
    EXPECT_EQ(boxes.texts(), QStringList{"All files copyied !"});
}

TEST_F(CopyWindow, TheToolButtonCopiesTheTickedPicturesAndMovesToTheDestination)
{
    pictures({"a.jpg", "b.jpg", "c.jpg"});
    form->showthumbnailsClick();
    ASSERT_EQ(form->ListView1->count(), 3);
    // Items 0 and 2 are ticked, so the copy window is filled with a.jpg and c.jpg only.
    form->ListView1->item(0)->setCheckState(Qt::Checked);
    form->ListView1->item(2)->setCheckState(Qt::Checked);
    QString banner;
    // The tool button opens the copy window modally, so the window's steps are queued to run
    // inside it.
    QTimer::singleShot(0, copy, [&] {
        banner = copy->Label1->text();
        copy->Button3->click();
        copy->CheckBox1->setChecked(true);
        copy->Button2->click();
    });
    ASSERT_TRUE(form->ToolButton2->isEnabled());
    form->ToolButton2->click();
    EXPECT_EQ(banner, QStringLiteral("You have selected 2 pictures for the copy"));
    EXPECT_EQ(copies(), (QStringList{"a.jpg", "c.jpg"}));
    EXPECT_EQ(copy->UseDestinationAfterCopy, form->DestinationDir);
    // With CheckBox1 ticked, the main form moves to the destination: its label, its directory list
    // and its thumbnails, which are now the two copies.
    EXPECT_EQ(form->Label48->text(), form->DestinationDir);
    EXPECT_EQ(form->Label48->toolTip(), form->DestinationDir);
    EXPECT_EQ(form->DirectoryListBox1->Directory(), form->DestinationDir);
    EXPECT_EQ(form->ListView1->count(), 2);  // the thumbnails of the destination
}

TEST_F(CopyWindow, ClosingWithoutTheSwitchOrToAVanishedDirectoryStays)
{
    pictures({"a.jpg"});
    const QString pictureDir = form->DirectoryListBox1->Directory();
    // Two rounds. Without the switch nothing is handed on. With the switch the destination is
    // handed on, but the directory is gone by then, so in both rounds the form stays in the
    // picture directory.
    for (bool useDestination : {false, true}) {
        QTimer::singleShot(0, copy, [&] {
            copy->CheckBox1->setChecked(useDestination);
            // Removing the destination after the copy means the move has to face a directory that
            // no longer exists.
            QDir(form->DestinationDir).removeRecursively();
            copy->Button2->click();
        });
        form->ToolButton2Click();
        EXPECT_EQ(copy->UseDestinationAfterCopy.isEmpty(), !useDestination);
        EXPECT_EQ(form->DirectoryListBox1->Directory(), pictureDir);
    }
}

TEST_F(CopyWindow, SelectDirectoryShowsTheDestinationWindowAndTakesItsChoice)
{
    const QString chosen = tree.path(QStringLiteral("chosen"));
    tree.mkdir(QStringLiteral("chosen"));
    windows::Tdestinationwin* destination = windows->destinationwin.get();
    // Button4Click shows the destination window modally. The timer picks "chosen" inside it and
    // closes with Button2.
    QTimer::singleShot(0, destination, [&] {
        destination->DirectoryListBox->setDirectory(chosen);
        destination->Button2->click();
    });
    copy->Button4Click();
    // The choice reaches the form's DestinationDir, and the copy window's Label3 text and tooltip
    // follow it.
    EXPECT_EQ(form->DestinationDir, chosen);
    EXPECT_EQ(copy->Label3->text(), chosen);
    EXPECT_EQ(copy->Label3->toolTip(), chosen);
}
}  // namespace
