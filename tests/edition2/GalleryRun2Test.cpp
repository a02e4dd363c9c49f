// The version-2 gallery run without a screen: its pages, its checks and ends, its counter, and
// the inputs it takes once.
#include "edition2/run/RunTexts2.h"
#include "generator/RunMessages.h"
#include "platform/Files.h"
#include "tests/edition2/Run2Fixture.h"
#include "support/LastItem.h"

#include <QFile>
#include <gtest/gtest.h>

using testsupport::Run2Fixture;
using platform::IDCANCEL;
using platform::IDOK;
namespace v3 = generator::messages;

namespace {
// Drives the version-2 gallery run without a screen through Run2Fixture. Each test shapes the
// fixture's template, ticked pictures and options, calls Button3Click, and then reads back the
// written pages, the message boxes, the host's recorded steps and the shared start number. The
// fixture's page engine has a pump hook called per template line, which tests use to click Stop or
// change inputs in the middle of a run. firstLine keeps the text before the first CRLF, since
// pages are written with CRLF line ends.
QString firstLine(const QString& page)
{
    return page.section(QStringLiteral("\r\n"), 0, 0);
}
}  // namespace

TEST(GalleryRun2, ThreePicturesMakeThreeNumberedPagesLinkedToEachOther)
{
    Run2Fixture f;
    f.useTemplate({"$COUNT$ of $TOTAL$ $LAST$ $PREVIOUS$ $FIRST$"});
    // With Counterreset off, the start number carries on after the run instead of going back.
    f.host.options.Main.Counterreset = false;
    f.run.Button3Click();
    EXPECT_EQ(f.writtenPages(), (QStringList{"page0001.html", "page0002.html", "page0003.html"}));
    // Page 1 has nothing before it, so Previous and First stay plain text, while Last links to
    // page 3.
    EXPECT_EQ(firstLine(f.page("page0001.html")),
              "1 of 3 <a href=\"page0003.html\">Last</a> Previous First");
    EXPECT_EQ(firstLine(f.page("page0003.html")),
              "3 of 3 Last <a href=\"page0002.html\">Previous</a> <a href=\"page0001.html\">First</a>");
    // Only the first page is opened in the browser, once, after the whole run.
    EXPECT_EQ(f.host.browserPages, QStringList{f.pics + "page0001.html"});
    // Three pages numbered from 1 without a reset leave the counter at 4 for the next run.
    EXPECT_EQ(f.state.StartNumber, 4);
    // The host records its steps in order: the options are saved first, and the HTML list is
    // refreshed last.
    EXPECT_EQ(f.host.steps.first(), "save");
    EXPECT_EQ(testsupport::lastOf(f.host.steps), "refreshHtml");
    EXPECT_FALSE(f.state.CreationRunning);

    f.run.Button3Click();  // the next run goes on numbering
    // The second run starts at 4 and writes page0004 to page0006 beside the first three, six files
    // in all.
    EXPECT_EQ(f.writtenPages().size(), 6);
}

TEST(GalleryRun2, OnePictureGivesPlainLinkTextsAndEmptyLinkTags)
{
    Run2Fixture f;
    f.host.ticked = {"a.jpg"};
    f.useTemplate({"$NEXT$|$PREVIOUS$|$FIRST$|$LAST$|$SN$$EN$$SP$$EP$$SF$$EF$$SL$$EL$|"});
    f.run.Button3Click();
    // With one picture, each link text is plain and the $SN$ to $EL$ tag commands give nothing, so
    // the line ends in "||".
    EXPECT_EQ(firstLine(f.page("page0001.html")), "Next|Previous|First|Last||");
}

TEST(GalleryRun2, PictureValueHasThePictureNameAsAltTextAndAQuoteNeverEndsTheAttribute)
{
    Run2Fixture f;
    // A picture whose name holds a double quote, to see how the attribute values are escaped.
    testsupport::TestJpeg::make(40, 30).save(f.pics + "q\"x.jpg");
    // gone.jpg is never created, so its size cannot be read.
    f.host.ticked = {"a.jpg", "q\"x.jpg", "gone.jpg"};
    f.useTemplate({"$PIC$"});
    f.run.Button3Click();
    EXPECT_EQ(firstLine(f.page("page0001.html")),
              "<img SRC=\"a.jpg\" ALT=\"a.jpg\" NOSAVE height=30 width=40>");
    EXPECT_EQ(firstLine(f.page("page0002.html")),
              "<img SRC=\"q&quot;x.jpg\" ALT=\"q&quot;x.jpg\" NOSAVE height=30 width=40>");
    // A picture that cannot be read gets 10 x 10, as in version 3.
    EXPECT_EQ(firstLine(f.page("page0003.html")),
              "<img SRC=\"gone.jpg\" ALT=\"gone.jpg\" NOSAVE height=10 width=10>");
}

TEST(GalleryRun2, TextsThatHoldTheirOwnCommandAreInsertedOnceAndTheRunEnds)
{
    Run2Fixture f;
    // A picture named like a command, so the command text reaches the page through a value.
    testsupport::TestJpeg::make(20, 20).save(f.pics + "$PIC$.jpg");
    f.host.ticked = {"$PIC$.jpg", "a.jpg"};
    // NextText and FreeText each hold their own command; if inserted text were scanned again the
    // run would never end.
    f.host.options.Additional.Commands.NextText = "$NEXT$";
    f.host.options.Additional.Commands.FreeText = "$FREETEXT$";
    f.useTemplate({"$NEXT$ $FREETEXT$ $FILENAME$ $PIC$"});
    f.run.Button3Click();
    // Inserted values are not scanned again: $NEXT$, $FREETEXT$ and $PIC$ appear literally, and
    // the $PIC$ tag uses the file name as given.
    EXPECT_EQ(firstLine(f.page("page0001.html")),
              "<a href=\"page0002.html\">$NEXT$</a> $FREETEXT$ $PIC$.jpg "
              "<img SRC=\"$PIC$.jpg\" ALT=\"$PIC$.jpg\" NOSAVE height=20 width=20>");
}

// A Stop click during page 5 of 10, from the engine's per-line events: the page is completed
// under its own number and counted, then the reset (if chosen) holds.
TEST(GalleryRun2, StopDuringAPageCompletesItAndTheCounterEndsWhereTheRunSays)
{
    struct Case {
        bool counterReset;
        qint64 startNumber;
    };
    // With a reset the counter goes back to 1; without one, five pages numbered from 1 leave it at
    // 6.
    for (const Case c : {Case{true, 1}, Case{false, 6}}) {
        Run2Fixture f;
        f.host.ticked.clear();
        for (int i = 0; i < 10; ++i) {
            const QString name = QStringLiteral("p%1.jpg").arg(i);
            testsupport::TestJpeg::make(8, 8).save(f.pics + name);
            f.host.ticked << name;
        }
        f.useTemplate({"$COUNT$", "$TOTAL$"});
        f.host.options.Main.Counterreset = c.counterReset;
        bool unlockedByTheStop = false;  // the run's end unlocks the window again
        // The hook runs on each engine line. clicked keeps the Stop to a single click, and
        // clicking Button3 while CreationRunning is set acts as Stop.
        f.run.pageEngine().pump().setHook([&f, &unlockedByTheStop, clicked = false]() mutable {
            if (!clicked && f.state.CreationRunning && f.host.pageInProgress == 5) {
                clicked = true;
                f.run.Button3Click();
                // The window counts as unlocked when the last "unlock" step comes after the last
                // "lock" step, read at the moment the Stop click returns.
                unlockedByTheStop = f.host.steps.lastIndexOf("unlock") > f.host.steps.lastIndexOf("lock");
            }
        });
        f.run.Button3Click();
        EXPECT_TRUE(unlockedByTheStop) << c.counterReset;
        EXPECT_EQ(f.writtenPages().size(), 5) << c.counterReset;
        // Page 5 is still finished with both lines, and $TOTAL$ shows 10 although only five pages
        // are written.
        EXPECT_EQ(f.page("page0005.html"), "5\r\n10\r\n");
        EXPECT_EQ(f.state.StartNumber, c.startNumber);
        EXPECT_EQ(f.host.shownStartNumber, c.startNumber);
        EXPECT_TRUE(f.boxes.texts().contains(v3::kAbortedByUser));
        // A stopped run opens no page in the browser.
        EXPECT_TRUE(f.host.browserPages.isEmpty());
        EXPECT_EQ(testsupport::lastOf(f.host.steps), "refreshHtml");
        EXPECT_EQ(f.host.builtLists, 2);  // the Stop click builds the list too
    }
}

// What the tool bar or an event can change while a run goes on reaches no page of that run.
TEST(GalleryRun2, InputsAreTakenOnceWhenThePictureListWindowIsLeft)
{
    Run2Fixture f;
    f.useTemplate({"$FILENAME$ $FREETEXT$ $PIC$"});
    const QString otherDir = f.tree.mkdir("elsewhere");
    const QString otherTemplate = f.tree.writeLines("layouts/other.html", {"$COUNT$ other"});
    // The hook changes every input once, while page 1 is in progress, including a newly scanned
    // template, to show the run took them all at the start.
    f.run.pageEngine().pump().setHook([&, changed = false]() mutable {
        if (changed || f.host.pageInProgress != 1)
            return;
        changed = true;
        f.host.ticked = {"x.jpg"};
        f.host.pictureDir = otherDir;
        f.host.templatePath = otherTemplate;
        f.host.options.Additional.PageFileName = "renamed";
        f.host.options.Additional.Commands.FreeText = "changed";
        f.levels.RefreshDirectoryLevels(otherDir, QString());
        f.state.engine.ScanTemplate(otherTemplate);  // a template chosen meanwhile
    });
    f.run.Button3Click();
    // The names stay page000N.html, although PageFileName was changed to "renamed" during the run.
    EXPECT_EQ(f.writtenPages(), (QStringList{"page0001.html", "page0002.html", "page0003.html"}));
    // Page 3 still uses c.jpg from the original ticked list, the default free text and the
    // original template line.
    EXPECT_EQ(firstLine(f.page("page0003.html")),
              "c.jpg Free text <img SRC=\"c.jpg\" ALT=\"c.jpg\" NOSAVE height=20 width=20>");
    EXPECT_EQ(f.host.browserPages, QStringList{f.pics + "page0001.html"});
}

// The pages go to the directory the levels give when the run asks for it, which the user confirms,
// even when the levels were last computed for another directory.
TEST(GalleryRun2, TheConfirmedDestinationIsTheOneThePagesGoTo)
{
    Run2Fixture f;
    f.useTemplate({"$COUNT$"});
    // The levels are first computed for another directory, so a destination taken from them
    // unasked would be wrong.
    f.levels.RefreshDirectoryLevels(f.tree.mkdir("stale"), QString());
    f.run.Button3Click();
    // The confirmation box names the picture directory, and the pages are written there.
    EXPECT_TRUE(f.boxes.texts().contains(v3::confirmDestination(f.pics)));
    EXPECT_EQ(f.writtenPages().size(), 3);
    // Nothing lands in the directory the stale levels pointed to.
    EXPECT_TRUE(f.tree.files("stale").isEmpty());
}

TEST(GalleryRun2, ChecksRefuseWithTheirTextAndLeaveTheWindowUnlocked)
{
    struct Case {
        const char* name;
        std::function<void(Run2Fixture&)> setUp;
        QString text;
    };
    const Case cases[] = {
        {"no template", [](Run2Fixture& f) { f.host.templatePath.clear(); }, v3::kNoTemplate},
        {"no page name", [](Run2Fixture& f) { f.host.options.Additional.PageFileName.clear(); },
         edition2::messages::kNoPageName},
        {"page name with a slash", [](Run2Fixture& f) { f.host.options.Additional.PageFileName = "../p"; },
         v3::badPageName("page name", "../p")},
        {"page name dot dot", [](Run2Fixture& f) { f.host.options.Additional.PageFileName = ".."; },
         v3::badPageName("page name", "..")},
        {"only version-3 commands",
         [](Run2Fixture& f) { f.useTemplate({"$TPIC$ $NAVIGATE$ <!--title-->"}); }, v3::kNoCommands},
        {"no ticked picture", [](Run2Fixture& f) { f.host.ticked.clear(); },
         edition2::messages::kNoPictures},
        {"root directory", [](Run2Fixture& f) { f.host.pictureDir = "/"; }, v3::rootDirectory("/")},
        {"a page would be the template",
         [](Run2Fixture& f) { f.host.templatePath = f.tree.writeLines("gallery/pics/page0002.html", {"$PIC$"}); },
         v3::pageWouldOverwriteTemplate("")},
    };
    for (const Case& c : cases) {
        Run2Fixture f;
        f.useTemplate({"$PIC$"});
        c.setUp(f);
        f.run.Button3Click();
        ASSERT_FALSE(f.boxes.texts().isEmpty()) << c.name;
        const QString shown = testsupport::lastOf(f.boxes.texts());
        // This case's message carries a path, so only its fixed wording is compared rather than
        // the whole text.
        if (QString(c.name).startsWith("a page would"))
            EXPECT_TRUE(shown.contains("would overwrite your page template")) << c.name;
        else
            EXPECT_EQ(shown, c.text) << c.name;
        // Saving happens before any check, so a refused run still writes the options.
        EXPECT_EQ(f.host.steps.first(), "save") << c.name;  // the options are saved before any check
        // GE also holds when neither step was recorded, since lastIndexOf then gives -1 for both.
        EXPECT_GE(f.host.steps.lastIndexOf("unlock"), f.host.steps.lastIndexOf("lock")) << c.name;
        // The template file itself sits where page0002.html goes in the picture directory, so the
        // written-page list need not be empty in that case.
        EXPECT_TRUE(f.writtenPages().isEmpty() || QString(c.name).startsWith("a page would")) << c.name;
        EXPECT_FALSE(f.state.CreationRunning);
    }
}

TEST(GalleryRun2, CancelInThePictureListWindowKeepsTheCounter)
{
    Run2Fixture f;
    f.useTemplate({"$PIC$"});
    // A counter of 7 with a reset chosen shows that a cancel leaves the number untouched.
    f.state.StartNumber = 7;
    f.host.options.Main.Counterreset = true;
    f.host.pictureListWindow = [](QStringList&) { return 2; };
    f.run.Button3Click();
    EXPECT_EQ(testsupport::lastOf(f.boxes.texts()), "Creation abborted by USER !");
    // The cancel box is captioned ERROR.
    EXPECT_EQ(testsupport::lastOf(f.boxes.captions()), "ERROR");
    EXPECT_EQ(f.state.StartNumber, 7);
    EXPECT_TRUE(f.writtenPages().isEmpty());
    EXPECT_GE(f.host.steps.lastIndexOf("unlock"), f.host.steps.lastIndexOf("lock"));
}

TEST(GalleryRun2, ThePictureListWindowsOrderIsThePageOrder)
{
    Run2Fixture f;
    f.useTemplate({"$FILENAME$"});
    f.host.pictureListWindow = [](QStringList& pictures) {
        // Moving row 2 (c.jpg) to row 0 turns the order a, b, c into c, a, b, which the pages
        // follow.
        pictures.move(2, 0);
        return 1;
    };
    f.run.Button3Click();
    EXPECT_EQ(firstLine(f.page("page0001.html")), "c.jpg");
    EXPECT_EQ(firstLine(f.page("page0002.html")), "a.jpg");
}

TEST(GalleryRun2, AnExistingNeededFileIsAskedForWithOkAndCancel)
{
    // Each answer is tried on a fresh fixture, so the two runs do not see each other's copied
    // file.
    for (const int answer : {IDOK, IDCANCEL}) {
        Run2Fixture f;
        f.useTemplate({"$PIC$"});
        // The .nef file beside the template lists the needed files to copy, here style.css.
        f.tree.writeLines("layouts/t.nef", {"style.css"});
        f.tree.write("layouts/style.css", "new");
        f.tree.write("gallery/pics/style.css", "old");
        // The three answers go, in order, to the destination box, the copy question and the
        // overwrite question.
        f.boxes.answer({IDOK, IDOK, answer});  // destination, copy question, overwrite
        f.run.Button3Click();
        const platform::MessageBoxRequest& box = testsupport::lastOf(f.boxes.boxes());
        EXPECT_EQ(box.text, "The file\r" + f.pics + "style.css\ris already existing !\r\r"
                            "Do you want to overwrite it ? If not, click on \"CANCEL\".");
        EXPECT_EQ(box.caption, "info");
        // The low four bits of the flags select the button set, so masking leaves MB_OKCANCEL
        // whatever icon bits are set.
        EXPECT_EQ(box.flags & 0xFu, unsigned(platform::MB_OKCANCEL));
        // OK copies the template's style.css over the old one, while Cancel keeps the old file.
        EXPECT_EQ(f.tree.read("gallery/pics/style.css"), answer == IDOK ? "new" : "old");
    }
}

TEST(GalleryRun2, APageThatCannotBeSavedEndsTheRunAndKeepsTheEarlierPages)
{
    Run2Fixture f;
    f.useTemplate({"$COUNT$"});
    // A directory already named page0002.html makes the second page impossible to write.
    f.tree.mkdir("gallery/pics/page0002.html");  // a directory where the page would go
    f.run.Button3Click();
    EXPECT_EQ(testsupport::lastOf(f.boxes.texts()), v3::pageNotSaved(f.pics + "page0002.html"));
    // Page 1 is written before the failure and stays, and page 3 is never attempted.
    EXPECT_EQ(f.page("page0001.html"), "1\r\n");
    EXPECT_FALSE(QFile::exists(f.pics + "page0003.html"));
    EXPECT_FALSE(f.state.CreationRunning);
    EXPECT_GE(f.host.steps.lastIndexOf("unlock"), f.host.steps.lastIndexOf("lock"));
}

TEST(GalleryRun2, AWriteProtectedPageIsLeftAsItWasAndEndsTheRun)
{
    Run2Fixture f;
    f.useTemplate({"$COUNT$"});
    f.tree.write("gallery/pics/page0002.html", "old");
    // A read-only existing page must make the save fail without replacing the file.
    ASSERT_TRUE(platform::setReadOnlyFile(f.pics + "page0002.html", true));
    f.run.Button3Click();
    EXPECT_EQ(testsupport::lastOf(f.boxes.texts()), v3::pageNotSaved(f.pics + "page0002.html"));
    ASSERT_TRUE(f.tree.exists("gallery/pics/page0002.html"));
    // The failed save leaves the old contents byte for byte.
    EXPECT_EQ(f.tree.read("gallery/pics/page0002.html"), QByteArray("old"));
    EXPECT_EQ(f.page("page0001.html"), "1\r\n");
    EXPECT_FALSE(QFile::exists(f.pics + "page0003.html"));
    EXPECT_FALSE(f.state.CreationRunning);
}
