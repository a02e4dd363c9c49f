// The Create button of the main window drives a whole gallery run through the windows: the
// ticked thumbnails, the template, the option files beside the program, the labels and the lock.
#include "WiredRunFixture.h"

#include "generator/GalleryRun.h"
#include "generator/NeededFiles.h"
#include "options/ThumbnailerFiles.h"
#include "support/ScriptedFileDialogs.h"
#include "support/ScriptedShell.h"
#include "support/TestJpeg.h"
#include "windows/MainWindowGalleryHost.h"
#include "windows/ProgramOptions.h"
#include "windows/TCreationWindow.h"
#include "windows/NameSortedList.h"
#include "windows/TThumbnailerOpt.h"
#include "windows/Tfilelistedit.h"
#include "windows/Tfilelistwindow.h"
#include "windows/Thiddenoptwindow.h"
#include "windows/Tnavigationsleistewindow.h"
#include "windows/controls/DirectoryLists.h"
#include "windows/controls/TMyLed.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Drives whole gallery runs through the main window's Create button and checks what reaches the
// disk, the labels, the list windows and the shell. The fixture builds a pictures folder with
// three 32x24 JPEGs listed in ListView1, two of them ticked, then sets and scans a one-line
// template. Each test then either clicks Button3 and inspects the result, or scripts what the run
// meets while it is under way: the sorting list window, message boxes, shell requests or timers.
// Those callbacks run inside the click, so what they capture is read only after it returns. Two
// parameterized suites check that each hidden-command switch and each found-lamp follows its own
// entry.
class MainWindowRun : public WiredRunFixture {
protected:
    // Wires the run and activates the form before clearing the recorded boxes, so later checks see
    // only the boxes the test itself caused. two.jpg stays unticked, so a plain run makes two
    // pages, for one.jpg and three.jpg. ScanTemplate comes after the assignment because it reads
    // the file now named in TemplateFile.
    void startWithRun()
    {
        start();
        wireRun();
        form->FormActivate();
        boxes.clear();

        pics = tree.mkdir(QStringLiteral("pictures"));
        for (const char* name : {"one.jpg", "two.jpg", "three.jpg"}) {
            testsupport::TestJpeg::make(32, 24).save(pics + QLatin1String(name));
            auto* item = new QListWidgetItem(QLatin1String(name), form->ListView1);
            item->setCheckState(qstrcmp(name, "two.jpg") == 0 ? Qt::Unchecked : Qt::Checked);
        }
        form->PictureDirectory = pics;
        form->TemplateFile = tree.writeLines(QStringLiteral("layouts/t.html"), {"$PIC$ $COUNT$/$TOTAL$ $NEXT$"});
        form->Generator.engine.ScanTemplate(form->TemplateFile);
    }

    // Folder path from tree.mkdir, used directly as a prefix for file names, so it ends with a
    // separator, as the expected shell path below shows.
    QString pics;
};
}  // namespace

TEST_F(MainWindowRun, CreateWritesThePagesOfTheTickedPicturesAndOpensTheFirst)
{
    startWithRun();
    form->ownfilename->setText(QStringLiteral("photo"));
    // Create with one.jpg and three.jpg ticked. $COUNT$/$TOTAL$ become 1/2, $NEXT$ links page one
    // to page two, and the img height and width come from the 32x24 picture.
    form->Button3->click();

    EXPECT_EQ(tree.files(QStringLiteral("pictures")).filter(QStringLiteral(".html")),
              (QStringList{"photo0001.html", "photo0002.html"}));
    EXPECT_EQ(tree.read(QStringLiteral("pictures/photo0001.html")),
              QByteArray("<img SRC=\"one.jpg\" ALT=\"All rights to this picture stay with its author\" "
                         "NOSAVE height=24 width=32> 1/2 <a href=\"photo0002.html\">Next</a>\r\n"));
    // The main options file was written with the page name at the start of the run.
    EXPECT_TRUE(tree.read(QStringLiteral("prog/galvoptions.cfg")).contains("PAGN=photo\r\n"));
    // After the run the button reads Create again, and both Label4 and FileListBox2 report the two
    // pages.
    EXPECT_EQ(form->Button3->text(), QStringLiteral("Create"));
    EXPECT_EQ(form->Label4->text(), QStringLiteral("2"));
    EXPECT_EQ(form->FileListBox2->count(), 2);
    EXPECT_TRUE(form->protocolmemo->toPlainText().startsWith(QStringLiteral("Found commands in t.html")));
    // A single shell request opens the first page; there is not one request per page.
    ASSERT_EQ(shell.requests().size(), 1);
    EXPECT_EQ(shell.requests().front().verb, QStringLiteral("open"));
    EXPECT_EQ(shell.requests().front().file, pics + QStringLiteral("photo0001.html"));
    // RunActive is cleared once the click returns.
    EXPECT_FALSE(form->Generator.RunActive);
}

TEST_F(MainWindowRun, PagesFollowTheOrderTheSortingListWindowLeaves)
{
    startWithRun();
    form->ownfilename->setText(QStringLiteral("photo"));
    // The template is rewritten but not scanned here. The lamps below still show <!--title--> as
    // found, so the run reads the template itself.
    form->TemplateFile = tree.writeLines(QStringLiteral("layouts/t.html"), {"<!--title-->$PIC$"});
    windows::Tfilelistwindow* w = windows->filelistwindow.get();
    windows::Tfilelistedit* dialog = windows->filelistedit.get();
    // Runs when the edit dialog is shown. Row 0 of SrcList is two.jpg, the one picture left out of
    // the run, and Include then OK hands it to the sorting list.
    WhenShown addTwo(dialog, [dialog] {
        dialog->SrcList->item(0)->setSelected(true);  // two.jpg, the one not ticked
        dialog->IncludeBtn->click();
        dialog->OKBtn->click();
    });
    QStringList shownBefore, shownAfter;
    QList<bool> lamps;
    // Runs while the sorting list window is open mid-run. Before any change the window lists the
    // two ticked pictures, Label5 gives the page count, and the planned page names follow. The
    // row-1 selection, BitBtn4 and Button4 then leave three.jpg first and add two.jpg, which grows
    // the plan to three pages and updates Label4. Button1 lets the run go on.
    sorting->setAction([&] {
        shownBefore = windows::itemTexts(w->Dateiliste) + QStringList{w->Label5->text()}
            + windows::itemTexts(w->pagelist);
        lamps = {w->MyLed1->OnOff(), w->MyLed2->OnOff(), w->MyLed3->OnOff(), w->MyLed4->OnOff()};
        w->Dateiliste->setCurrentRow(1);
        w->BitBtn4->click();
        w->Button4->click();
        shownAfter = windows::itemTexts(w->Dateiliste) + QStringList{w->Label5->text()}
            + windows::itemTexts(w->pagelist) + QStringList{form->Label4->text()};
        w->Button1->click();
    });
    form->Button3->click();

    EXPECT_EQ(shownBefore, (QStringList{"one.jpg", "three.jpg", "Now creating 2 pages",
                                        "photo0001.html", "photo0002.html"}));
    // The four lamps follow the order of kHiddenSwitches: comment, author, keywords and title.
    EXPECT_EQ(lamps, (QList<bool>{false, false, false, true})) << "only <!--title--> was found";
    EXPECT_EQ(shownAfter, (QStringList{"three.jpg", "one.jpg", "two.jpg", "Now creating 3 pages",
                                       "photo0001.html", "photo0002.html", "photo0003.html", "3"}));
    // Each page shows the picture at its position in the reordered list, not at its position in
    // ListView1.
    const char* expected[] = {"three.jpg", "one.jpg", "two.jpg"};
    for (int page = 0; page < 3; ++page) {
        const QString name = QStringLiteral("pictures/photo000%1.html").arg(page + 1);
        ASSERT_TRUE(tree.exists(name)) << name.toStdString();
        EXPECT_TRUE(tree.read(name).contains(QByteArray("SRC=\"") + expected[page] + '"'))
            << name.toStdString();
    }
    // The first page's picture is recorded from the reordered list as well.
    EXPECT_EQ(form->Generator.FirstListedPicture, QStringLiteral("three.jpg"));
}

TEST_F(MainWindowRun, CancelInTheSortingListWindowWritesNoPage)
{
    startWithRun();
    windows::Tfilelistwindow* w = windows->filelistwindow.get();
    sorting->setAction([&] {
        // The scripted No answers the question that Cancel asks. The run then reports the abort
        // and writes no page.
        boxes.answer({platform::IDNO});
        w->Button2->click();
    });
    form->Button3->click();
    EXPECT_TRUE(boxes.texts().contains(QStringLiteral("Creation aborted by USER !")));
    EXPECT_TRUE(tree.files(QStringLiteral("pictures")).filter(QStringLiteral(".html")).isEmpty());
    EXPECT_EQ(form->Button3->text(), QStringLiteral("Create"));
    // The sorting list window is closed when the run ends.
    EXPECT_FALSE(w->isVisible());
}

TEST_F(MainWindowRun, ACloseRequestInTheSortingListWindowAsksAsCancelDoes)
{
    // The window has no close box, but a window manager may draw one: its request must offer
    // to save the list first, as "Cancel gallery creation" does, not end the run at once.
    startWithRun();
    windows::Tfilelistwindow* w = windows->filelistwindow.get();
    bool openAfterYes = false;
    sorting->setAction([&] {
        boxes.clear();
        boxes.answer({platform::IDYES, platform::IDNO});
        w->close();  // Yes: the window stays, so the list can be saved
        // Read between the two close requests, while the Yes answer has kept the window open.
        openAfterYes = w->isVisible();
        w->close();  // No: the run ends
    });
    form->Button3->click();
    EXPECT_TRUE(openAfterYes);
    const QString question = boxes.texts().value(0);
    EXPECT_TRUE(question.startsWith(QStringLiteral("If you don't want to save your ordered picture list")));
    // The question comes once per close request. Only the second, answered No, is followed by the
    // abort message.
    EXPECT_EQ(boxes.texts(), (QStringList{question, question, "Creation aborted by USER !"}));
    EXPECT_TRUE(tree.files(QStringLiteral("pictures")).filter(QStringLiteral(".html")).isEmpty());
    EXPECT_FALSE(w->isVisible());
}

TEST_F(MainWindowRun, ClosingIsRefusedWhileARunIsPrepared)
{
    startWithRun();
    bool closeTried = false;
    bool closeRefused = false;
    // The destination question comes while the run is prepared; a close request then must fail.
    // One try only: a close that is not refused asks its own question, which must not try again.
    boxes.onBox([&](const platform::MessageBoxRequest& box) {
        // The destination question is recognised by its caption, info.
        if (box.caption == QStringLiteral("info") && !closeTried) {
            closeTried = true;
            // FormClose returns false when it refuses the close.
            closeRefused = !form->FormClose();
        }
    });
    form->Button3Click();
    EXPECT_TRUE(closeTried);
    EXPECT_TRUE(closeRefused);
    EXPECT_EQ(ends, 0);
}

TEST_F(MainWindowRun, StopWhileThumbnailsAreMadeEndsTheRunOnlyAfterTheThumbnailerFinished)
{
    startWithRun();
    form->createthumbnails->setChecked(true);
    clock.setTickStep(10);  // the looks at the marker wait 50 ms: let each wait take some turns
    const QString marker = options::ThumbnailerMarkerPath();
    // The started thumbnailer: Stop is clicked while it works; it finishes (removes its marker)
    // many looks later.
    int looks = 0;
    bool busyWindowShownAtTheEnd = false;
    // Polls with a zero interval, so it fires on each turn of the event loop that the run spins
    // while it waits. It does nothing until the thumbnailer's marker file exists.
    QTimer thumbnailer;
    thumbnailer.setInterval(0);
    QObject::connect(&thumbnailer, &QTimer::timeout, [&] {
        if (!QFile::exists(marker))
            return;
        // The first look clicks Button3 again while the run waits, and that click is the Stop. The
        // 40th look, long after, notes whether the busy window is still up and then removes the
        // marker, as a finishing thumbnailer would.
        if (++looks == 1)
            form->Button3Click();
        if (looks == 40) {
            busyWindowShownAtTheEnd = windows->CreationWindow->isVisible();
            QFile::remove(marker);
        }
    });
    // Starts the fake thumbnailer only when the run launches the thumbnailer program. Returning
    // nullopt gives the request no scripted result.
    shell.onRequest([&](const platform::ShellRequest& request) -> std::optional<platform::ShellResult> {
        if (request.file == options::kThumbnailerProgram)
            thumbnailer.start();
        return std::nullopt;
    });

    // Returns only once the run has ended, which is why the timer is stopped after it.
    form->Button3Click();
    thumbnailer.stop();

    EXPECT_TRUE(busyWindowShownAtTheEnd);
    EXPECT_FALSE(QFile::exists(marker)) << "the run went on while the thumbnailer was working";
    EXPECT_FALSE(windows->CreationWindow->isVisible());
    // The abort text here is written with a lowercase user, unlike the one from the sorting list
    // window.
    EXPECT_TRUE(boxes.texts().contains(QStringLiteral("Creation aborted by user !")));
    EXPECT_TRUE(tree.files(QStringLiteral("pictures")).filter(QStringLiteral(".html")).isEmpty());
    EXPECT_EQ(form->Button3->text(), QStringLiteral("Create"));
    // A stopped run also unticks createthumbnails.
    EXPECT_FALSE(form->createthumbnails->isChecked());
}

TEST_F(MainWindowRun, NeededFilesShowInTheOrderTheyAreCopied)
{
    struct Case {
        const char* name;
        QStringList nef;
        QStringList shown;  // letter case does not count; equal names keep their file order
    };
    const Case cases[] = {
        {"MixedCase", {"b.css", "A.gif", "C.js", "a.jpg"}, {"A.gif", "a.jpg", "b.css", "C.js"}},
        {"EqualButForCase", {"x.gif", "X.gif", "w.gif"}, {"w.gif", "x.gif", "X.gif"}},
        {"Empty", {}, {}},
    };
    startWithRun();
    for (const Case& c : cases) {
        // Written beside the template with the same base name and overwritten by each case.
        // LoadNeededFiles is given only TemplateFile.
        tree.writeLines(QStringLiteral("layouts/t.nef"), c.nef);
        // What the run loads before its checks, and shows in the list box.
        generator::RunEvent loaded;
        loaded.kind = generator::RunEvent::Kind::NeededFiles;
        // The sort ignores letter case and is stable. For example, x.gif, X.gif, w.gif gives
        // w.gif, x.gif, X.gif, with the two x names keeping their file order.
        loaded.names = generator::LoadNeededFiles(form->TemplateFile);
        host->display(loaded);
        // This is the same list the run copies from, so the shown order and the copied order are
        // checked to agree.
        const QStringList copied = loaded.names;
        EXPECT_EQ(windows::itemTexts(form->neededfiles), c.shown) << c.name;
        EXPECT_EQ(copied, c.shown) << c.name;
    }
}

TEST_F(MainWindowRun, StopDuringTheThumbnailerWaitIsRecordedButTheWaitGoesOnUntilTheMarkerIsGone)
{
    startWithRun();
    // Set by hand because MakeThumbnails is called directly here, with no Create click to set it.
    form->Generator.CreationRunning = true;
    QObject timers;
    bool removedByThumbnailer = false;
    // Both single shots use the local timers object as their context, so any that have not fired
    // are dropped when it is destroyed at the end of the test.
    shell.onRequest([&](const platform::ShellRequest&) -> std::optional<platform::ShellResult> {
        // The user clicks Stop at once; the thumbnailer finishes a little later.
        QTimer::singleShot(0, &timers, [&] { form->Generator.CreationRunning = false; });
        QTimer::singleShot(300, &timers, [&] {
            removedByThumbnailer = QFile::remove(options::ThumbnailerMarkerPath());
        });
        return std::nullopt;
    });
    // Returns only after the marker is gone, 300 ms on, even though Stop came at 0 ms.
    host->MakeThumbnails(pics, {QStringLiteral("one.jpg")});
    EXPECT_TRUE(removedByThumbnailer);
    EXPECT_FALSE(tree.exists(QStringLiteral("prog/thumbnailer/ZembaActive.txt")));
    EXPECT_FALSE(form->Generator.CreationRunning) << "the Stop stays recorded for the run";
    EXPECT_FALSE(windows->CreationWindow->isVisible());
    // When the wait ends, the busy window is hidden and its Timer1 is stopped.
    EXPECT_FALSE(windows->CreationWindow->Timer1->isActive());
}

TEST_F(MainWindowRun, StartNumberIsShownPaddedToTheNumberLengthNeverCut)
{
    start();
    struct Case { int length; qint64 number; const char* text; };
    // Each number is zero-padded to the length set on ScrollBar4 but never cut. For example, 12345
    // at length 4 stays 12345.
    const Case cases[] = {{4, 7, "0007"}, {4, 12345, "12345"}, {1, 1, "1"}, {7, 1, "0000001"}};
    for (const auto& c : cases) {
        form->ScrollBar4->setValue(c.length);
        form->ShowStartNumber(c.number);
        EXPECT_EQ(form->Label38->text(), QLatin1String(c.text));
        EXPECT_EQ(form->Label42->text(), QLatin1String(c.text));
    }
}

TEST_F(MainWindowRun, AFolderChosenWithTheFolderButtonGivesThePagesOfTheThreeTickedThumbnails)
{
    startWithRun();
    const QString album = tree.mkdir(QStringLiteral("album"));
    for (const char* name : {"d.jpg", "a.jpg", "c.jpg", "b.jpg"})
        testsupport::TestJpeg::make(40, 30).save(album + QLatin1String(name));
    testsupport::ScriptedFileDialogs dialogs;
    // The scripted folder dialog answers album when ToolButton6 asks.
    dialogs.answer({album});
    ASSERT_TRUE(form->ToolButton6->isEnabled());
    form->ToolButton6->click();
    ASSERT_EQ(form->ListView1->count(), 4);
    for (int row : {0, 2, 3})  // a, c, d
        form->ListView1->item(row)->setCheckState(Qt::Checked);
    form->ownfilename->setText(QStringLiteral("page"));
    ASSERT_TRUE(form->Button3->isEnabled());
    form->Button3->click();

    EXPECT_EQ(tree.files(QStringLiteral("album")).filter(QStringLiteral(".html")),
              (QStringList{"page0001.html", "page0002.html", "page0003.html"}));
    ASSERT_TRUE(tree.exists(QStringLiteral("album/page0002.html")));
    // Page two holds the second ticked picture, c.jpg.
    EXPECT_TRUE(tree.read(QStringLiteral("album/page0002.html")).startsWith("<img SRC=\"c.jpg\""));
}

TEST_F(MainWindowRun, TheOptionWindowsValuesReachThePagesAndTheThumbnailerFile)
{
    startWithRun();
    windows::Thiddenoptwindow& hidden = *windows->hiddenoptwindow;
    // $count$ in the page title becomes the page number, giving Trip 1 on the first page.
    hidden.hpagetitle->setText(QStringLiteral("Trip $count$"));
    hidden.alternativePPIICCtext->setText(QStringLiteral("mine"));
    windows->navigationsleistewindow->nav_edit_linkseparator->setText(QStringLiteral("~"));
    windows::TThumbnailerOpt& thumbnails = *windows->ThumbnailerOpt;
    thumbnails.thumbdir->setText(QStringLiteral("small"));
    // A width of 64 reaches the thumbnailer file zero-padded to three digits, as WIDT=064.
    // ScrollBar4's 3 becomes the BORDER of the thumbnail.
    thumbnails.ScrollBar2->setValue(64);
    thumbnails.ScrollBar4->setValue(3);
    form->TemplateFile = tree.writeLines(QStringLiteral("layouts/t.html"),
                                         {"<!--title-->|$PIC$|$NAVIGATE$|$TPIC$"});
    form->Generator.engine.ScanTemplate(form->TemplateFile);
    form->Button3->click();

    ASSERT_TRUE(tree.exists(QStringLiteral("pictures/page0001.html")));
    const QByteArray page = tree.read(QStringLiteral("pictures/page0001.html"));
    for (const char* part : {"<title>Trip 1</title>|", "ALT=\"mine\"", "</font>~<a",
                             "SRC=\"small/one.jpg\"", "BORDER=3"})
        EXPECT_TRUE(page.contains(part)) << part << " in " << page.constData();
    ASSERT_TRUE(tree.exists(QStringLiteral("prog/thumbnailer/ztoptions.cfg")));
    EXPECT_TRUE(tree.read(QStringLiteral("prog/thumbnailer/ztoptions.cfg"))
                    .contains("DDIR=small/\r\nWIDT=064\r\n"));
}

namespace {
// The hidden commands and the switch of the hidden-command options window that governs each:
// what the run does with them must follow the box the user set, never its neighbour's.
struct HiddenSwitch {
    const char* name;
    // A pointer to a check-box member, so one table reaches the same box in whichever window
    // instance the fixture made.
    QCheckBox* windows::Thiddenoptwindow::*box;
    const char* unreplaced;  // what the page holds while the switch is off
};
// The order matters. The first four entries match the found-lamps MyLed1 to MyLed4 of the sorting
// list window; the target switch has no text of its own in a template and no lamp.
const HiddenSwitch kHiddenSwitches[] = {
    {"comment", &windows::Thiddenoptwindow::usecommentcommand, "<!--comment-->"},
    {"author", &windows::Thiddenoptwindow::useauthorcommand, "<!--metaauthor-->"},
    {"keywords", &windows::Thiddenoptwindow::usekeywordscommand, "<!--metakeywords-->"},
    {"title", &windows::Thiddenoptwindow::usepagecommand, "<!--title-->"},
    {"target", &windows::Thiddenoptwindow::usetargetcommand, nullptr},
};

class MainWindowRunSwitch : public MainWindowRun, public testing::WithParamInterface<int> {};

TEST_P(MainWindowRunSwitch, EachHiddenCommandSwitchReachesThePageAsTheUserSetIt)
{
    startWithRun();
    const HiddenSwitch& flipped = kHiddenSwitches[GetParam()];
    windows::Thiddenoptwindow& hidden = *windows->hiddenoptwindow;
    // Only this one box is flipped from its default. Every switch is then checked against its own
    // box's current state, so a run that read a neighbour's box shows up as a mismatch.
    QCheckBox* box = hidden.*flipped.box;
    box->setChecked(!box->isChecked());
    // No $PIC$: an index page, whose thumbnail links carry the target when it is switched on.
    form->TemplateFile = tree.writeLines(
        QStringLiteral("layouts/t.html"),
        {"<!--comment-->|<!--metaauthor-->|<!--metakeywords-->|<!--title-->|$TPIC$"});
    form->Generator.engine.ScanTemplate(form->TemplateFile);
    form->Button3->click();

    ASSERT_TRUE(tree.exists(QStringLiteral("pictures/page0001.html")));
    const QByteArray page = tree.read(QStringLiteral("pictures/page0001.html"));
    for (const HiddenSwitch& each : kHiddenSwitches) {
        const bool on = (hidden.*each.box)->isChecked();
        // A switched-on command is replaced, so its raw text must be gone from the page. Target
        // shows instead as a target attribute on the thumbnail links.
        if (each.unreplaced)
            EXPECT_EQ(page.contains(each.unreplaced), !on) << each.name << ": " << page.constData();
        else
            EXPECT_EQ(page.contains(" target=\"_new\""), on) << each.name << ": " << page.constData();
    }
}

// Five cases, one per table entry, each named after its entry.
INSTANTIATE_TEST_SUITE_P(Switches, MainWindowRunSwitch, testing::Range(0, 5),
                         [](const auto& info) { return std::string(kHiddenSwitches[info.param].name); });

class MainWindowRunLamp : public MainWindowRun, public testing::WithParamInterface<int> {};

TEST_P(MainWindowRunLamp, TheScanLightsTheFoundLampOfEachHiddenCommandInTheTemplate)
{
    startWithRun();
    // The template holds only this command's raw text, so only this lamp may be lit.
    const int found = GetParam();
    form->TemplateFile = tree.writeLines(
        QStringLiteral("layouts/t.html"),
        {QString::fromLatin1(kHiddenSwitches[found].unreplaced) + QStringLiteral(" $PIC$")});
    form->Generator.engine.ScanTemplate(form->TemplateFile);
    form->Button3->click();

    const windows::Tfilelistwindow& list = *windows->filelistwindow;
    const controls::TMyLed* lamps[] = {list.MyLed1, list.MyLed2, list.MyLed3, list.MyLed4};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lamps[i]->OnOff(), i == found) << kHiddenSwitches[i].name;
}

// Four cases, since the fifth entry, target, has no template text and no lamp.
INSTANTIATE_TEST_SUITE_P(Lamps, MainWindowRunLamp, testing::Range(0, 4),
                         [](const auto& info) { return std::string(kHiddenSwitches[info.param].name); });
}  // namespace
