/*
 * Tests GalleryRun's create button handler, Button3Click, against a scripted host, scripted
 * message boxes, a scripted shell standing in for the browser, a fixed clock and a temporary
 * directory tree. The fixture saves three small JPEGs, ticks them in order and hands the run the
 * shared GeneratorState and DirectoryLevels. Each test selects a template, changes host options or
 * state, clicks once, then checks the pages on disk, the boxes shown, the host's recorded steps
 * and the state flags and counters. A click made while a run is creating pages acts as Stop. The
 * tests make it from the engine's event hook, from the run's page pump hook or from a message box
 * callback, so these re-entrant paths are exercised.
 */
#include "generator/GalleryRun.h"
#include "generator/RunMessages.h"
#include "generator/SortingList.h"
#include "platform/Files.h"
#include "support/LastItem.h"
#include "support/FixedClock.h"
#include "support/ScriptedGalleryHost.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/ScriptedShell.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"

#include <gtest/gtest.h>

using namespace generator;
using platform::IDCANCEL;
using platform::IDOK;

namespace {
// Fixture for every test below. Members are constructed in declaration order, so the run must stay
// below the scripted pieces, state and levels it is given, so that they exist when it is built.
class GalleryRunTest : public ::testing::Test {
public:
    testsupport::TempTree tree;
    // The fixed time is why pages expect "10:20:30" for $TIME$. The date matters only to the date
    // rows further down.
    testsupport::FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(10, 20, 30))};
    testsupport::ScriptedMessageBoxes boxes;
    testsupport::ScriptedShell shell;  // the browser
    testsupport::ScriptedGalleryHost host;
    GeneratorState state;
    DirectoryLevels levels;
    // The brace list gives the run the box responder, the clock, its tick source and the shell
    // handler. Every box, time reading and browser launch therefore goes through scripted pieces
    // the tests can inspect.
    GalleryRun run{state, levels, host, {boxes.responder(), clock.clock(), clock.ticks(), shell.handler()}};
    // Ends with a separator, because the tests build file paths as pics + name.
    QString pics;

    void SetUp() override
    {
        pics = tree.mkdir("gallery/pics");
        // The sizes are what the pages report: a.jpg gives height=30 width=40, and c.jpg gives
        // height=20 width=20.
        testsupport::TestJpeg::make(40, 30).save(pics + "a.jpg");
        testsupport::TestJpeg::make(30, 40, true).save(pics + "b.jpg");
        testsupport::TestJpeg::make(20, 20).save(pics + "c.jpg");
        // Pages are still expected at pics + name, with the separator (for example browserPages
        // holds pics + "page0001.html"). So the run must supply the missing "/" itself.
        host.pictureDir = pics.chopped(1);  // the directory list gives it without a "/"
        // The ticked order is the page order: a.jpg makes page0001, b.jpg page0002 and c.jpg
        // page0003.
        host.ticked = {"a.jpg", "b.jpg", "c.jpg"};
    }

    // Writes the template and selects it, which scans it once.
    QString selectTemplate(const QStringList& lines)
    {
        host.templatePath = tree.writeLines("layouts/t.html", lines);
        // This is the scan at selection. Tests that rewrite the file afterwards rely on the run
        // scanning it again when the button is clicked.
        state.engine.ScanTemplate(host.templatePath);
        return host.templatePath;
    }

    // The page's lines; a page that was not written fails the test and gives no line.
    QStringList pageLines(const QString& name) const
    {
        const QByteArray bytes = pageBytes(name);
        // Splitting on CR LF leaves an empty last element when the page ends with CR LF. A missing
        // page gives an empty list, so value(n) yields "" instead of failing out of range.
        return bytes.isNull() ? QStringList() : QString::fromUtf8(bytes).split("\r\n");
    }

    QByteArray pageBytes(const QString& name) const
    {
        const QString relative = "gallery/pics/" + name;
        if (!tree.exists(relative)) {
            // ADD_FAILURE records the failure and lets the test go on, so one missing page does
            // not hide the other expectations.
            ADD_FAILURE() << name.toStdString() << " was not written";
            // The null array is what pageLines checks to return no lines.
            return QByteArray();
        }
        return tree.read(relative);
    }

    QStringList writtenPages() const
    {
        // filter matches ".html" anywhere in the name, so the template file never counts here
        // because it is written under layouts, not under gallery/pics.
        QStringList pages = tree.files("gallery/pics").filter(".html");
        return pages;
    }
};

// The rule the refusals of a name below a folder state, word for word (a "\" is allowed there).
const QString kPageNameRule =
    QStringLiteral("A page name may not hold \"/\", and it may not be \".\" or \"..\".");
// Both rules differ only in their first noun. The expected refusals below are built as prefix +
// rule + suffix, joined by "\r".
const QString kDirectoryNameRule =
    QStringLiteral("A directory name may not hold \"/\", and it may not be \".\" or \"..\".");
}  // namespace

// A check before the lock: how a row breaks the otherwise good inputs, and the message it gives.
struct BeforeLockCase {
    const char* name;
    // Breaks exactly one input of an otherwise valid setup.
    std::function<void(GalleryRunTest&)> setUp;
    // The whole text of the one ERROR box expected.
    QString text;
};

// Inherits the full fixture, so a row's setUp can reach the host, tree and state through the
// fixture reference it receives.
class ChecksBeforeTheLock : public GalleryRunTest, public ::testing::WithParamInterface<BeforeLockCase> {};

TEST_P(ChecksBeforeTheLock, StopWithTheirMessageBeforeAnythingIsLocked)
{
    // A template holding $PIC$ makes every input valid until the row's setUp breaks one.
    selectTemplate({"$PIC$"});
    GetParam().setUp(*this);
    run.Button3Click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().front().caption, "ERROR");
    EXPECT_EQ(boxes.boxes().front().text, GetParam().text);
    // Only "save" in the host's steps places each of these checks after the options are saved and
    // before the window is locked.
    EXPECT_EQ(host.steps, QStringList{"save"});  // saved, nothing locked
    EXPECT_TRUE(writtenPages().isEmpty());
    EXPECT_FALSE(state.RunActive);
}

// The row names become the test names through the lambda at the end.
INSTANTIATE_TEST_SUITE_P(
    GalleryRunTest, ChecksBeforeTheLock,
    ::testing::Values(
        BeforeLockCase{"NoTemplate", [](GalleryRunTest& t) { t.host.templatePath.clear(); },
                       messages::kNoTemplate},
        BeforeLockCase{"NoPageName",
                       [](GalleryRunTest& t) { t.host.options.Additional.PageFileName.clear(); },
                       messages::kNoPageName},
        BeforeLockCase{"NoFirstPageName",
                       [](GalleryRunTest& t) {
                           // The first-page name is checked here only because the
                           // different-first-page switch is turned on.
                           t.host.options.Main.usedifferentfirst = true;
                           t.host.options.Additional.FirstPageFileName.clear();
                       },
                       messages::kNoFirstPageName},
        BeforeLockCase{"NoPictureCommand", [](GalleryRunTest& t) { t.selectTemplate({"$COUNT$"}); },
                       messages::kNoPicCommand},
        BeforeLockCase{"PageNameWithASeparator",
                       [](GalleryRunTest& t) { t.host.options.Additional.PageFileName = "../page"; },
                       QStringLiteral("The page name \"../page\" cannot be used as a file name !\r") + kPageNameRule
                           + QStringLiteral("\rPlease enter an other name and try it again !")},
        BeforeLockCase{"FirstPageNameThatIsADirectory",
                       [](GalleryRunTest& t) {
                           // ".." contains no "/" but is refused by the same page-name rule, as
                           // the expected text shows.
                           t.host.options.Main.usedifferentfirst = true;
                           t.host.options.Additional.FirstPageFileName = "..";
                       },
                       QStringLiteral("The first page name \"..\" cannot be used as a file name !\r") + kPageNameRule
                           + QStringLiteral("\rPlease enter an other name and try it again !")}),
    [](const ::testing::TestParamInfo<BeforeLockCase>& info) { return std::string(info.param.name); });

TEST_F(GalleryRunTest, PictureGalleryGetsOnePagePerPictureWithLinksAndFacts)
{
    // The first line holds the title placeholder. The others put all the page facts and link
    // commands side by side, so one page checks them together.
    selectTemplate({"<!--title-->", "$PIC$ $DIMENSION$ $FILESIZE$", "$FREETEXT$ $NEXT$",
                    "$PREVIOUS$|$FIRST$|$LAST$|$COUNT$/$TOTAL$|$FILENAME$|$TIME$"});
    // The free text holds commands itself, to show which ones are replaced after the free text
    // comes in.
    host.options.Additional.Commands.FreeText = "go $NEXT$ $PIC$";
    run.Button3Click();

    EXPECT_EQ(writtenPages(), (QStringList{"page0001.html", "page0002.html", "page0003.html"}));
    const QStringList first = pageLines("page0001.html");
    // The page title counts 1 of 3: the first of the three ticked pictures.
    EXPECT_EQ(first.value(0), "<title>ZivavizIzavira 1 of 3</title>");
    // The small test JPEG's size shows as 0kb, and the dimension comes from its 40x30 pixels.
    EXPECT_EQ(first.value(1), "<img SRC=\"a.jpg\" ALT=\"All rights to this picture stay with its "
                           "author\" NOSAVE height=30 width=40> 40x30 0kb");
    // The free text came in after $PIC$ was replaced, so its $PIC$ stays; its $NEXT$ does not.
    EXPECT_EQ(first.value(2), "go <a href=\"page0002.html\">Next</a> $PIC$ <a href=\"page0002.html\">Next</a>");
    // On the first page, Previous and First are plain words without a link. Last links to
    // page0003.
    EXPECT_EQ(first.value(3), "Previous|First|<a href=\"page0003.html\">Last</a>|1/3|a.jpg|10:20:30");
    EXPECT_EQ(testsupport::lastOf(first), "");  // every line, the last one too, ends with CR LF

    const QStringList second = pageLines("page0002.html");
    // From the second page on, Previous and First both link back to page0001.
    EXPECT_EQ(second.value(3), "<a href=\"page0001.html\">Previous</a>|<a href=\"page0001.html\">First</a>|"
                            "<a href=\"page0003.html\">Last</a>|2/3|b.jpg|10:20:30");
    // Only the first page is opened in the browser, by its full path.
    EXPECT_EQ(host.browserPages, QStringList{pics + "page0001.html"});
    EXPECT_EQ(host.buttonCaption, "Create");
    EXPECT_FALSE(state.CreationRunning);
    EXPECT_FALSE(state.RunActive);
    // With the host's default options the start number goes back to 1 after the run. Compare the
    // runs below that turn Counterreset off.
    EXPECT_EQ(state.StartNumber, 1);
    // A successful run shows no other box than the destination question.
    EXPECT_EQ(boxes.captions(), QStringList{"info"});  // only the destination question
}

TEST_F(GalleryRunTest, EveryPageBeginsWithTheTemplatesByteOrderMark)
{
    // The template is written as raw bytes so that it starts with the UTF-8 mark EF BB BF and ends
    // with CR LF.
    host.templatePath = tree.write("layouts/t.html", "\xEF\xBB\xBF$PIC$ $COUNT$\r\n");
    // Two commands are counted, $PIC$ and $COUNT$. A mark merged into the first command would make
    // the count smaller.
    ASSERT_EQ(state.engine.ScanTemplate(host.templatePath), 2);  // the mark hides no command
    // Two pictures, so page0002 is c.jpg with the count 2.
    host.ticked = {"a.jpg", "c.jpg"};
    run.Button3Click();
    EXPECT_EQ(pageBytes("page0002.html"),
              QByteArray("\xEF\xBB\xBF<img SRC=\"c.jpg\" ALT=\"All rights to this picture stay with "
                         "its author\" NOSAVE height=20 width=20> 2\r\n"));
    // The first page gets the same mark, so the mark is not just a leftover of one page.
    EXPECT_TRUE(pageBytes("page0001.html").startsWith("\xEF\xBB\xBF<img SRC=\"a.jpg\""));
}

// The template's first bytes are a command whose value is empty, then U+FEFF: the page begins
// with that character, and no mark goes in front of it.
TEST_F(GalleryRunTest, APageThatBeginsWithUFEFFGetsNoMarkTheTemplateDidNotHave)
{
    // $SN$ comes first and has an empty value, so the U+FEFF that follows becomes the page's first
    // character.
    host.templatePath = tree.write("layouts/t.html", "$SN$\xEF\xBB\xBF$PIC$\r\n");
    ASSERT_EQ(state.engine.ScanTemplate(host.templatePath), 2);
    host.ticked = {"c.jpg"};
    run.Button3Click();
    // The three bytes appear once: they are the template's character, and no extra mark is put in
    // front of them.
    EXPECT_EQ(pageBytes("page0001.html"),
              QByteArray("\xEF\xBB\xBF<img SRC=\"c.jpg\" ALT=\"All rights to this picture stay with "
                         "its author\" NOSAVE height=20 width=20>\r\n"));
}

TEST_F(GalleryRunTest, LineBreakThatAValueBringsInIsWrittenAsCrLf)
{
    selectTemplate({"$FREETEXT$|", "$COUNT$", "$PIC$"});
    // Holds a lone CR, a lone LF and a CR LF pair. Each must become exactly one CR LF, so the pair
    // is not doubled.
    host.options.Additional.Commands.FreeText = "a\rb\nc\r\nd";
    run.Button3Click();
    EXPECT_TRUE(pageBytes("page0001.html").startsWith("a\r\nb\r\nc\r\nd|\r\n1\r\n<img"));
}

TEST_F(GalleryRunTest, NumberingGoesOnAcrossRunsWithoutCounterReset)
{
    selectTemplate({"$PIC$"});
    // Without the counter reset, the second run carries on numbering where the first one stopped.
    host.options.Main.Counterreset = false;
    run.Button3Click();
    run.Button3Click();
    EXPECT_EQ(writtenPages().size(), 6);
    // The second run wrote page0004 to page0006 beside the first run's page0001 to page0003.
    EXPECT_TRUE(tree.exists("gallery/pics/page0006.html"));
    EXPECT_EQ(state.StartNumber, 7);
    // The host is shown the same next start number that the state keeps.
    EXPECT_EQ(host.shownStartNumber, 7);
}

TEST_F(GalleryRunTest, FirstPageNameGoesToTheBrowser)
{
    selectTemplate({"$PIC$ $FIRST$ $PREVIOUS$"});
    // No first-page name is set, so the host's default gives "index", as the expected file list
    // shows.
    host.options.Main.usedifferentfirst = true;
    run.Button3Click();
    EXPECT_EQ(writtenPages(), (QStringList{"index.html", "page0002.html", "page0003.html"}));
    EXPECT_EQ(host.browserPages, QStringList{pics + "index.html"});
    // Both links on the second page point to the first page under its own name, not to page0001.
    EXPECT_TRUE(pageLines("page0002.html").value(0).endsWith(
        "<a href=\"index.html\">First</a> <a href=\"index.html\">Previous</a>"));
}

// A Stop click reaches the run where events are processed: between two pages, or inside the
// page being made (simulated here through the engine's event hook). `unlocked` tells whether the
// main window was unlocked once the click was handled (the run's end unlocks it again).
void clickStopDuringPage(GalleryRunTest& t, qint64 page, bool* unlocked = nullptr)
{
    // page and unlocked are captured by value and the fixture by reference. The mutable clicked
    // flag makes the hook click only once, however often the engine pumps events.
    t.state.engine.pump().setHook([&t, page, unlocked, clicked = false]() mutable {
        // pageInProgress counts the run's pages from 1, not the file numbers: with StartNumber 5,
        // page 2 is page0006.
        if (!clicked && t.state.CreationRunning && t.host.pageInProgress == page) {
            clicked = true;
            // A click while CreationRunning is true is the Stop click.
            t.run.Button3Click();
            // Comparing the last "unlock" with the last "lock" tells whether the window was
            // unlocked after it was locked.
            if (unlocked)
                *unlocked = t.host.steps.lastIndexOf("unlock") > t.host.steps.lastIndexOf("lock");
        }
    });
}

// With and without the counter reset.
class StopDuringAPage : public GalleryRunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StopDuringAPage, CompletesItAndWritesNoMore)
{
    const bool counterReset = GetParam();
    selectTemplate({"$PIC$ $COUNT$"});
    host.options.Main.Counterreset = counterReset;
    // Starting at 5 makes the files page0005 and page0006, so the numbers can be told apart from
    // the run's page count.
    state.StartNumber = 5;
    bool unlockedByTheStop = false;
    // Stops during the run's second page: that page is finished and no third is written.
    clickStopDuringPage(*this, 2, &unlockedByTheStop);
    run.Button3Click();
    EXPECT_TRUE(unlockedByTheStop);
    EXPECT_EQ(writtenPages(), (QStringList{"page0005.html", "page0006.html"}));
    // The completed page ends with its count, 2.
    EXPECT_EQ(pageLines("page0006.html").value(0).right(2), " 2");  // completed
    EXPECT_TRUE(boxes.texts().contains(messages::kAbortedByUser));
    // A stopped run skips the message about copying the needed files.
    EXPECT_FALSE(boxes.texts().contains(messages::copyNeededFiles(pics)));
    EXPECT_TRUE(host.browserPages.isEmpty());
    // With the reset on, the number goes back to 1 whether or not the run was stopped.
    EXPECT_EQ(state.StartNumber, counterReset ? 1 : 6);  // the stopped page did not advance it
    EXPECT_EQ(host.buttonCaption, "Create");
    EXPECT_FALSE(state.CreationRunning);
}

INSTANTIATE_TEST_SUITE_P(GalleryRunTest, StopDuringAPage, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "CounterReset" : "CounterKept");
                         });

TEST_F(GalleryRunTest, StopBetweenPagesKeepsTheFinishedPageCounted)
{
    selectTemplate({"$PIC$"});
    host.options.Main.Counterreset = false;
    int pagesDone = 0;
    // The run's page pump fires between pages, unlike the engine's hook, which fires inside a
    // page. The first call clicks Stop right after page0001 is done.
    run.pagePump().setHook([&] {
        if (++pagesDone == 1)
            run.Button3Click();
    });
    run.Button3Click();
    EXPECT_EQ(writtenPages(), QStringList{"page0001.html"});
    EXPECT_EQ(state.StartNumber, 2);  // the next run does not overwrite the finished page
}

TEST_F(GalleryRunTest, StopDuringTheLastPageTakesTheNormalEnd)
{
    selectTemplate({"$PIC$"});
    host.options.Main.Counterreset = false;
    // A list beside the template names style.css, which gives the normal end a file to copy and a
    // message to show.
    tree.writeLines("layouts/t.nef", {"style.css"});
    tree.write("layouts/style.css", "p {}");
    // Stops during page 3 of 3, when no page is left to skip.
    clickStopDuringPage(*this, 3);
    run.Button3Click();
    EXPECT_EQ(writtenPages().size(), 3);
    EXPECT_EQ(testsupport::lastOf(boxes.texts()), messages::copyNeededFiles(pics));
    EXPECT_TRUE(host.steps.contains("copy:" + pics));
    EXPECT_EQ(host.browserPages.size(), 1);
    // The page that was being stopped is not counted even on this normal end, so the next run
    // starts at page0003.
    EXPECT_EQ(state.StartNumber, 3);
}

TEST_F(GalleryRunTest, ClickWhileStopIsWindingDownOrWhilePreparingIsIgnored)
{
    selectTemplate({"$PIC$"});
    // During the destination question the run is being prepared: a click must not start another.
    int nestedClicks = 0;
    // Clicks once while the destination question ("info") is open, when the run is only being
    // prepared. The counter keeps the click from repeating for later boxes.
    boxes.onBox([&](const platform::MessageBoxRequest& box) {
        if (box.caption == "info" && nestedClicks++ == 0)
            run.Button3Click();
    });
    run.Button3Click();
    // One sorting window and three pages: the nested click neither started a second run nor
    // stopped this one.
    EXPECT_EQ(host.sortingWindowShown, 1);
    EXPECT_EQ(writtenPages().size(), 3);

    // Sets the flag as an aborted run on its way out would leave it. A click now must be ignored.
    state.ButtonReadsStop = true;  // an aborted run still on its way out
    boxes.onBox({});
    const auto before = boxes.boxes().size();
    run.Button3Click();
    // No new box proves the click was dropped before any check ran.
    EXPECT_EQ(boxes.boxes().size(), before);
}

// A check after the rescan, once the window is locked: how a row breaks the otherwise good
// inputs, the box it gives and the answer to it.
struct AfterRescanCase {
    const char* name;
    std::function<void(GalleryRunTest&)> setUp;
    QString caption;
    // Ignored when the answer is IDCANCEL: that row expects the destination question, built from
    // pics in the test itself.
    QString text;
    // The scripted answer to the one box the row produces.
    int answer;
};

class ChecksAfterTheRescan : public GalleryRunTest, public ::testing::WithParamInterface<AfterRescanCase> {};

TEST_P(ChecksAfterTheRescan, UnlockAgain)
{
    const AfterRescanCase& c = GetParam();
    selectTemplate({"$PIC$"});
    // One picture and a picture path with its separator, so the destination question matches
    // confirmDestination(pics) exactly.
    host.ticked = {"a.jpg"};
    host.pictureDir = pics;
    c.setUp(*this);
    const QString expectedText = c.answer == IDCANCEL ? messages::confirmDestination(pics) : c.text;
    boxes.answer({c.answer});
    run.Button3Click();
    ASSERT_EQ(boxes.boxes().size(), 1);
    EXPECT_EQ(boxes.boxes().front().caption, c.caption);
    EXPECT_EQ(boxes.boxes().front().text, expectedText);
    // Each refusal after the lock ends with the same three steps: unlock, hide the busy display,
    // refresh the page list.
    EXPECT_EQ(host.steps.mid(host.steps.size() - 3), (QStringList{"unlock", "hideBusy", "refreshHtml"}));
    EXPECT_EQ(host.sortingWindowShown, 0);
    // A refused run never reaches the thumbnailer.
    EXPECT_FALSE(host.steps.contains("thumbnails"));
    EXPECT_TRUE(writtenPages().isEmpty());
    EXPECT_FALSE(state.RunActive);
}

INSTANTIATE_TEST_SUITE_P(
    GalleryRunTest, ChecksAfterTheRescan,
    ::testing::Values(
        AfterRescanCase{"TemplateEmptiedAfterSelection",
         [](GalleryRunTest& t) { t.tree.writeLines("layouts/t.html", {"nothing"}); }, "ERROR",
         messages::kNoCommands, IDOK},
        AfterRescanCase{"NoPictureAndNoSortingList", [](GalleryRunTest& t) { t.host.ticked.clear(); }, "ERROR",
         messages::kNoSortingList, IDOK},
        AfterRescanCase{"RootDirectory", [](GalleryRunTest& t) { t.host.pictureDir = "/"; }, "ERROR",
         messages::rootDirectory("/"), IDOK},
        AfterRescanCase{"ThumbnailsWithoutADirectoryName",
         [](GalleryRunTest& t) {
             // Thumbnail creation needs a directory name, so an empty one is refused.
             t.host.options.Main.createthumbnails = true;
             t.host.options.Thumbnailer.ThumbnailDirName.clear();
         },
         "ERROR", messages::kNoThumbnailDir, IDOK},
        // A thumbnail directory name from a shared option file must not lead out of the pages
        // directory: refused before the thumbnailer starts or a page is written.
        AfterRescanCase{"ThumbnailsIntoADirectoryAbove",
         [](GalleryRunTest& t) {
             // "../../x" would put thumbnails two folders above the pages.
             t.host.options.Main.createthumbnails = true;
             t.host.options.Thumbnailer.ThumbnailDirName = "../../x";
         },
         "ERROR",
         QStringLiteral("The thumbnail directory name \"../../x\" cannot be used !\r") + kDirectoryNameRule
             + QStringLiteral("\rPlease click on the menue \"Thumbnail options\" and enter an other name"),
         IDOK},
        AfterRescanCase{"ThumbnailStripIntoASubdirectoryPath",
         [](GalleryRunTest& t) {
             // $TPIC$ needs the thumbnail directory name even though thumbnail creation is off, so
             // that name is checked as well.
             t.selectTemplate({"$TPIC$"});
             t.host.options.Thumbnailer.ThumbnailDirName = "a/b";
         },
         "ERROR",
         QStringLiteral("The thumbnail directory name \"a/b\" cannot be used !\r") + kDirectoryNameRule
             + QStringLiteral("\rPlease click on the menue \"Thumbnail options\" and enter an other name"),
         IDOK},
        AfterRescanCase{"ThumbnailsIntoThePagesDirectoryItself",
         [](GalleryRunTest& t) {
             t.selectTemplate({"$TPIC$"});
             // "." would be the pages directory itself and is refused by the same rule.
             t.host.options.Thumbnailer.ThumbnailDirName = ".";
         },
         "ERROR",
         QStringLiteral("The thumbnail directory name \".\" cannot be used !\r") + kDirectoryNameRule
             + QStringLiteral("\rPlease click on the menue \"Thumbnail options\" and enter an other name"),
         IDOK},
        AfterRescanCase{"DestinationNotConfirmed", [](GalleryRunTest& t) { Q_UNUSED(t); }, "info",
         messages::confirmDestination(QString()), IDCANCEL}),
    [](const ::testing::TestParamInfo<AfterRescanCase>& info) { return std::string(info.param.name); });

// The refusal names the root a destination here cannot be, "/", and no drive of another system.
TEST_F(GalleryRunTest, TheRootRefusalNamesThisSystemsRoot)
{
    selectTemplate({"$PIC$"});
    host.ticked = {"a.jpg"};
    host.pictureDir = "/";
    run.Button3Click();
    const QString text = testsupport::lastOf(boxes.texts());
    EXPECT_TRUE(text.contains(QStringLiteral("not allowed to create pages in the root directory \"/\"")))
        << qPrintable(text);
    // A drive-style root such as ":\" must not appear in the text.
    EXPECT_FALSE(text.contains(QStringLiteral(":\\"))) << qPrintable(text);
}

TEST_F(GalleryRunTest, CancelInTheSortingListWindowWritesNothing)
{
    selectTemplate({"$PIC$"});
    // The cancelled run still resets the start number from 4 to 1.
    state.StartNumber = 4;
    // Returning 2 from the sorting window is the cancel answer. The other tests return 1 to go on.
    host.sortingWindow = [](QStringList&) { return 2; };
    run.Button3Click();
    EXPECT_EQ(boxes.captions(), (QStringList{"info", "ERROR"}));
    EXPECT_EQ(testsupport::lastOf(boxes.texts()), messages::kAbortedByUSER);
    EXPECT_TRUE(writtenPages().isEmpty());
    EXPECT_EQ(state.StartNumber, 1);
    EXPECT_EQ(host.buttonCaption, "Create");
    EXPECT_FALSE(state.CreationRunning);
}

TEST_F(GalleryRunTest, EmptySelectionWithASortingListOpensTheSortingListWindow)
{
    selectTemplate({"$PIC$"});
    host.ticked.clear();
    // Nothing is ticked, but a sorting list file lies in the picture folder.
    tree.writeLines("gallery/pics/holiday.vulist", {"c.jpg"});
    QStringList shownWith{"not called"};
    host.sortingWindow = [&](QStringList& pictures) {
        shownWith = pictures;
        // As loaded from a sorting list: only names that hold a "/" or are "", "." or ".." go.
        pictures = {"c.jpg", "../outside.jpg", "", ".", "..", "sub/a.jpg", "back\\slash.jpg", "..a.jpg", "a.jpg"};
        return 1;
    };
    run.Button3Click();
    EXPECT_EQ(boxes.captions().first(), "INFO");
    EXPECT_EQ(boxes.texts().first(), messages::kSortingListFound);
    // The window opens with an empty list: the run does not load the file's entries itself.
    EXPECT_TRUE(shownWith.isEmpty());
    // A name that is not a bare file name never reaches a path.
    EXPECT_EQ(state.PictureList, (QStringList{"c.jpg", "back\\slash.jpg", "..a.jpg", "a.jpg"}));
    // One page for each of the four names kept.
    EXPECT_EQ(writtenPages().size(), 4);
}

TEST_F(GalleryRunTest, APictureNamedWithABackslashKeepsItsPlaceThroughASortingListFile)
{
    // A backslash is allowed in a file name on this system, so a single file named "b\c.jpg" is
    // saved.
    testsupport::TestJpeg::make(20, 20).save(pics + "b\\c.jpg");
    selectTemplate({"$PIC$"});
    host.ticked = {"a.jpg", "b\\c.jpg"};
    host.sortingWindow = [&](QStringList& pictures) {
        // The window saves the order the user chose and loads it back.
        EXPECT_TRUE(WriteSortingList(pics + "order.vulist", {pictures.value(1), pictures.value(0)}));
        const auto loaded = ReadSortingList(pics + "order.vulist");
        if (!loaded)
            return 2;
        // No entry was dropped on reading, so the backslash name counts as a bare file name.
        EXPECT_EQ(loaded->dropped, 0);
        pictures = loaded->entries;
        return 1;
    };
    run.Button3Click();
    EXPECT_EQ(state.PictureList, (QStringList{"b\\c.jpg", "a.jpg"}));
    // The backslash reaches the link as %5C.
    EXPECT_TRUE(pageLines("page0001.html").value(0).startsWith("<img SRC=\"b%5Cc.jpg\""))
        << pageLines("page0001.html").value(0).toStdString();
}

TEST_F(GalleryRunTest, PageThatCannotBeSavedEndsTheRunAndNamesTheFile)
{
    selectTemplate({"$PIC$"});
    tree.write("gallery/pics/page0002.html", "old");
    // The existing page0002 is made read-only, so the second save fails.
    ASSERT_TRUE(platform::setReadOnlyFile(pics + "page0002.html", true));
    run.Button3Click();
    EXPECT_EQ(testsupport::lastOf(boxes.texts()), messages::pageNotSaved(pics + "page0002.html"));
    EXPECT_EQ(tree.read("gallery/pics/page0002.html"), QByteArray("old"));
    EXPECT_TRUE(tree.exists("gallery/pics/page0001.html"));
    // The run stops at the page that failed: page0001 exists, page0003 was never written.
    EXPECT_FALSE(tree.exists("gallery/pics/page0003.html"));
    EXPECT_TRUE(host.browserPages.isEmpty());
    EXPECT_EQ(host.buttonCaption, "Create");
}

TEST_F(GalleryRunTest, UnreadablePictureGetsTheSmallSizeAndNoForeignDimension)
{
    selectTemplate({"$PIC$ $DIMENSION$"});
    // b.jpg is overwritten with text, so its size cannot be read.
    tree.write("gallery/pics/b.jpg", "not a picture");
    run.Button3Click();
    EXPECT_EQ(pageLines("page0002.html").value(0),
              "<img SRC=\"b.jpg\" ALT=\"All rights to this picture stay with its author\" NOSAVE "
              "height=10 width=10> 0x0");
}

TEST_F(GalleryRunTest, RescanWithoutPictureCommandsWritesNoPageAndOpensNoBrowser)
{
    selectTemplate({"$PIC$"});
    // The file is rewritten after selection, so only the rescan at the click sees that $PIC$ is
    // gone.
    tree.writeLines("layouts/t.html", {"$COUNT$"});
    run.Button3Click();
    // The plan still runs, with zero pages, and shows that count on its label.
    EXPECT_EQ(host.lastPlan.pagesLabel(), "Now creating 0 pages");
    EXPECT_TRUE(writtenPages().isEmpty());
    EXPECT_TRUE(host.browserPages.isEmpty());
    EXPECT_EQ(host.buttonCaption, "Create");
    EXPECT_FALSE(state.CreationRunning);
}

// A page plan that would overwrite the template or another page of the run.
struct UnsafePlanCase {
    const char* name;
    std::function<void(GalleryRunTest&)> setUp;
    // A function, because the expected text needs the fixture's paths.
    std::function<QString(GalleryRunTest&)> text;
};

class UnsafePagePlans : public GalleryRunTest, public ::testing::WithParamInterface<UnsafePlanCase> {};

TEST_P(UnsafePagePlans, AreRefusedAndTouchNoPage)
{
    selectTemplate({"$PIC$"});
    GetParam().setUp(*this);
    QList<QByteArray> before;
    for (const QString& page : writtenPages())
        before << tree.read("gallery/pics/" + page);
    run.Button3Click();
    EXPECT_EQ(testsupport::lastOf(boxes.texts()), GetParam().text(*this));
    QList<QByteArray> after;
    for (const QString& page : writtenPages())
        after << tree.read("gallery/pics/" + page);
    EXPECT_EQ(after, before);  // the same pages, byte for byte
    EXPECT_FALSE(state.RunActive);
}

INSTANTIATE_TEST_SUITE_P(
    GalleryRunTest, UnsafePagePlans,
    ::testing::Values(
        UnsafePlanCase{"TemplateAmongThePages",
                       [](GalleryRunTest& t) {
                           // The template itself is named page0002.html inside the pages folder,
                           // so the plan would overwrite it.
                           t.host.templatePath = t.tree.writeLines("gallery/pics/page0002.html", {"$PIC$"});
                           t.state.engine.ScanTemplate(t.host.templatePath);
                       },
                       [](GalleryRunTest& t) { return messages::pageWouldOverwriteTemplate(t.pics + "page0002.html"); }},
        UnsafePlanCase{"FirstPageNameEqualToANumberedPage",
                       [](GalleryRunTest& t) {
                           t.host.options.Main.usedifferentfirst = true;
                           // Differs from page0003 only in case and is still refused as taken.
                           t.host.options.Additional.FirstPageFileName = "PAGE0003";
                       },
                       [](GalleryRunTest&) { return messages::firstPageNameTaken("PAGE0003.html"); }},
        // The pictures reached through a link, the template chosen by its real path: one file
        // under two names.
        UnsafePlanCase{"TemplateNamedLikeTheFirstPageSeenThroughALink",
                       [](GalleryRunTest& t) {
                           t.host.templatePath = t.tree.writeLines("gallery/pics/index.html", {"$PIC$"});
                           t.state.engine.ScanTemplate(t.host.templatePath);
                           // album is a link to the picture folder, so album/index.html and the
                           // template's path are one file under two names.
                           ASSERT_TRUE(QFile::link(t.pics.chopped(1), t.tree.path("album")));
                           t.host.pictureDir = t.tree.path("album");
                           t.host.options.Main.usedifferentfirst = true;
                           t.host.options.Additional.FirstPageFileName = "index";
                       },
                       [](GalleryRunTest& t) {
                           // The refusal names the page under the path the run was given, through
                           // the link.
                           return messages::pageWouldOverwriteTemplate(t.tree.path("album/index.html"));
                       }}),
    [](const ::testing::TestParamInfo<UnsafePlanCase>& info) { return std::string(info.param.name); });

TEST_F(GalleryRunTest, TemplateThatDisappearsBeforeAPageStopsTheRun)
{
    const QString templatePath = selectTemplate({"$PIC$"});
    host.sortingWindow = [&](QStringList&) {
        // The template is removed while the sorting window is open, after the rescan and before
        // the first page is made.
        QFile::remove(templatePath);
        return 1;
    };
    run.Button3Click();
    EXPECT_EQ(testsupport::lastOf(boxes.texts()), messages::templateNotLoaded(templatePath));
    EXPECT_TRUE(writtenPages().isEmpty());
    EXPECT_FALSE(state.CreationRunning);
    EXPECT_EQ(host.buttonCaption, "Create");
}

TEST_F(GalleryRunTest, ThumbnailsAreMadeBeforeThePagesAndTheSwitchIsCleared)
{
    selectTemplate({"$PIC$"});
    host.options.Main.createthumbnails = true;
    run.Button3Click();
    const qsizetype made = host.steps.indexOf("thumbnails");
    ASSERT_GE(made, 0);
    // Creation is switched off right after the thumbnails are made, before any page is written.
    EXPECT_EQ(host.steps.at(made + 1), "uncheck");
    EXPECT_FALSE(host.options.Main.createthumbnails);
}

namespace {
// Only the template's own text makes a thumbnail slot: a slot key that shares a dollar sign with
// a command replaced before the strip, or that a picture name brings in, is left as text.
struct SlotCase {
    const char* name;
    const char* templateLine;
    const char* picture;
    // A pattern whose %1 is filled with kThumb and %2 with kPicture.
    const char* expected;  // the page's line
};

void PrintTo(const SlotCase& c, std::ostream* out) { *out << c.name; }

class TemplateSlotTest : public GalleryRunTest, public ::testing::WithParamInterface<SlotCase> {};

// What a filled thumbnail slot ends with, for the 40x30 test picture.
const QString kThumb = "<img SRC=\"thumbnails/a.jpg\" ALT=\"Click me for full view !\" NOSAVE "
                       "BORDER=0 height=10 width=10></a>";
const QString kPicture = "<img SRC=\"a.jpg\" ALT=\"All rights to this picture stay with its author\" "
                         "NOSAVE height=30 width=40>";
}  // namespace

TEST_P(TemplateSlotTest, OnlyTheTemplatesOwnTextIsASlot)
{
    const SlotCase& c = GetParam();
    const QString picture = QString::fromUtf8(c.picture);
    if (!tree.exists("gallery/pics/" + picture))
        testsupport::TestJpeg::make(40, 30).save(pics + picture);
    host.ticked = {picture};
    // A Windows-1252 template: a character a page may not hold would show up as "&#N;".
    host.templatePath = tree.write("layouts/t.html", QByteArray("<p>\xE4</p>\r\n") + c.templateLine + "\r\n");
    state.engine.ScanTemplate(host.templatePath);
    run.Button3Click();
    EXPECT_EQ(pageBytes("page0001.html"),
              QByteArray("<p>\xE4</p>\r\n") + QString::fromUtf8(c.expected).arg(kThumb, kPicture).toLatin1() + "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Slots, TemplateSlotTest,
    ::testing::Values(
        SlotCase{"LettersBehindAFilledSlotStay", "$TPIC$TPIC$", "a.jpg", "<a href=\"a.jpg\">%1TPIC$"},
        SlotCase{"SlotBehindAPictureThatTookItsDollar", "$PIC$TPIC$TPIC$", "a.jpg",
                 "%2TPIC<a href=\"page0001.html\">%1"},
        SlotCase{"SlotKeysInAPictureName", "$PIC$ $TPIC$", "a$TPIC$TPIC$.jpg",
                 "<img SRC=\"a$TPIC$TPIC$.jpg\" ALT=\"All rights to this picture stay with its author\" "
                 "NOSAVE height=30 width=40> <a href=\"page0001.html\"><img SRC=\"thumbnails/a$TPIC$TPIC$.jpg\" "
                 "ALT=\"Click me for full view !\" NOSAVE BORDER=0 height=10 width=10></a>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GalleryRunTest, SlotsAreTrackedPastALongTitleInsertedBeforeThem)
{
    // The title, inserted first, moves everything behind it by 100 characters more than the
    // placeholder took; the picture's name brings in a slot key of its own.
    const QString picture = "a$TPIC$.jpg";
    testsupport::TestJpeg::make(40, 30).save(pics + picture);
    host.ticked = {picture};
    // One hundred characters, so the slot positions shift well past the placeholder's own length.
    host.options.Hidden.PageTitleText = QString(100, QLatin1Char('T'));
    selectTemplate({"<!--title-->$PIC$ $TPIC$"});
    run.Button3Click();
    // Only the template's own $TPIC$ becomes a thumbnail link. The key inside the name is copied
    // as it is.
    EXPECT_EQ(pageLines("page0001.html").value(0),
              "<title>" + QString(100, QLatin1Char('T')) + "</title>"
              "<img SRC=\"a$TPIC$.jpg\" ALT=\"All rights to this picture stay with its author\" "
              "NOSAVE height=30 width=40> <a href=\"page0001.html\"><img SRC=\"thumbnails/a$TPIC$.jpg\" "
              "ALT=\"Click me for full view !\" NOSAVE BORDER=0 height=10 width=10></a>");
}

namespace {
// Rows that run whatever the scan counted: a command that only a value brings in still gets the
// page's own value.
struct AlwaysCase {
    const char* name;
    const char* title;
    // The second page is used, so count 2 shows that the page's own value was used, not the first
    // page's.
    const char* expected;  // the second page's title line
};

void PrintTo(const AlwaysCase& c, std::ostream* out) { *out << c.name; }

class AlwaysRunRowTest : public GalleryRunTest, public ::testing::WithParamInterface<AlwaysCase> {};
}  // namespace

TEST_P(AlwaysRunRowTest, CommandInTheTitleGetsThePagesValue)
{
    const AlwaysCase& c = GetParam();
    selectTemplate({"<!--title-->", "$PIC$"});
    host.options.Hidden.PageTitleText = QString::fromUtf8(c.title);
    // The ampersand must come out as &amp; when the free text lands in the title.
    host.options.Additional.Commands.FreeText = "Tom & Jerry";
    // November 3 puts different numbers in the day and the month, so the English and German dates
    // read 11/03/26 and 03/11/26.
    clock.set(QDateTime(QDate(2026, 11, 3), QTime(10, 20, 30)));  // day and month tell apart
    run.Button3Click();
    EXPECT_EQ(pageLines("page0002.html").value(0), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AlwaysRunRowTest,
    ::testing::Values(
        AlwaysCase{"DefaultTitle", "ZivavizIzavira $count$ of $total$", "<title>ZivavizIzavira 2 of 3</title>"},
        AlwaysCase{"FreeText", "$FreeText$", "<title>Tom &amp; Jerry</title>"},
        AlwaysCase{"Time", "$time$", "<title>10:20:30</title>"},
        AlwaysCase{"Dates", "$dateeng$ $dateger$", "<title>11/03/26 03/11/26</title>"}),
    [](const auto& info) { return std::string(info.param.name); });
