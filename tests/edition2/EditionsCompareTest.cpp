// Both programs' runs on the same template and pictures: the pages differ exactly where the two
// programs differ (commands version 2 does not know stay as written, the ALT text, the first
// page's name, the order of the free text, the texts of their boxes).
#include "edition2/run/RunTexts2.h"
#include "generator/GalleryRun.h"
#include "generator/RunMessages.h"
#include "support/LastItem.h"
#include "support/ScriptedGalleryHost.h"
#include "tests/edition2/Run2Fixture.h"

#include <gtest/gtest.h>

namespace {

// Runs the version-2 and version-3 gallery generators on one fixture with the same template and
// pictures, and compares what each leaves. After each run, collectPages gathers the written file
// names, the first line of the first page and the message-box texts into a Pages record, then
// deletes the pages so the other version starts in an empty picture directory. The version-3 run
// builds its own host, state and levels but shares the fixture's boxes, clock and shell. The
// version-2 run reuses the fixture's own run and host, replacing only the options and the
// picture-list window.
struct Pages {
    QStringList files;
    QString first;     // first line of the first page written
    QStringList boxes;
};

// What a run left: its pages (removed for the next run), the first line of its first page, its boxes.
Pages collectPages(testsupport::Run2Fixture& f)
{
    // The fixture's boxes still hold this run's messages, because each runner clears them just
    // before clicking and collects right after.
    Pages pages{f.writtenPages(), {}, f.boxes.texts()};
    // A refused run writes no page, so first stays empty rather than reading a missing file.
    if (!pages.files.isEmpty())
        pages.first = f.page(pages.files.first()).section("\r\n", 0, 0);
    // Removing the files lets the next run in the same test write page0001.html again and see only
    // its own pages in writtenPages.
    for (const QString& name : pages.files)
        QFile::remove(f.pics + name);
    return pages;
}

// Runs version 3 on the fixture's pictures, template and options.
Pages runVersion3(testsupport::Run2Fixture& f, const options::GalleryOptions& options,
                  const std::function<int(QStringList&)>& listWindow = [](QStringList&) { return 1; })
{
    // A fresh scripted host takes the fixture host's template, picture directory and ticked
    // pictures, so version 3 reads exactly the input version 2 gets.
    testsupport::ScriptedGalleryHost host;
    host.options = options;
    host.templatePath = f.host.templatePath;
    host.pictureDir = f.host.pictureDir;
    host.ticked = f.host.ticked;
    // The sorting window stands in for the picture-list window: returning 1 goes on, and returning
    // 2 cancels, as the box test below uses.
    host.sortingWindow = listWindow;
    generator::GeneratorState state;
    generator::DirectoryLevels levels;
    // Boxes, clock and shell come from the fixture, so collectPages reads version 3's messages
    // from the same f.boxes.
    generator::GalleryRun run(state, levels, host, {f.boxes.responder(), f.clock.clock(), f.clock.ticks(), f.shell.handler()});
    // The template is scanned before the click so the engine already holds its commands when
    // Button3Click starts the run.
    state.engine.ScanTemplate(host.templatePath);
    f.boxes.clear();
    run.Button3Click();
    return collectPages(f);
}

// Version 2 runs through the fixture's own run object, so only the options and the picture-list
// callback are swapped in before the click.
Pages runVersion2(testsupport::Run2Fixture& f, const options::GalleryOptions& options,
                  const std::function<int(QStringList&)>& listWindow = [](QStringList&) { return 1; })
{
    f.host.options = options;
    f.host.pictureListWindow = listWindow;
    f.boxes.clear();
    f.run.Button3Click();
    return collectPages(f);
}

}  // namespace

TEST(EditionsCompare, PagesDifferWhereTheProgramsDiffer)
{
    struct Case {
        const char* name;
        QStringList templateLines;
        std::function<void(options::GalleryOptions&)> setOptions;
        QString version2First;
        QString version3First;
    };
    // An empty version3First skips the version-3 run for that case, so only version 2's page is
    // checked there.
    const Case cases[] = {
        {"version-3 commands stay as written in version 2", {"$PIC$ $TPIC$ <!--title--> $NAVIGATE$ $APAGE$"},
         [](options::GalleryOptions& o) {
             o.HiddenSwitches.usepagecommand = false;
             o.Navigation = {};
         },
         "<img SRC=\"a.jpg\" ALT=\"a.jpg\" NOSAVE height=30 width=40> $TPIC$ <!--title--> $NAVIGATE$ $APAGE$", {}},
        {"ALT text: the picture name, version 3 its own text by default", {"$PIC$"}, {},
         "<img SRC=\"a.jpg\" ALT=\"a.jpg\" NOSAVE height=30 width=40>",
         "<img SRC=\"a.jpg\" ALT=\"All rights to this picture stay with its author\" NOSAVE height=30 width=40>"},
        {"free text last: its commands stay", {"$COUNT$|$FREETEXT$", "$PIC$"},
         [](options::GalleryOptions& o) { o.Additional.Commands.FreeText = "$COUNT$"; }, "1|$COUNT$", "1|1"},
        {"a link text's command only when the template holds it", {"$PIC$$NEXT$"},
         [](options::GalleryOptions& o) { o.Additional.Commands.NextText = "$TOTAL$"; },
         "<img SRC=\"a.jpg\" ALT=\"a.jpg\" NOSAVE height=30 width=40><a href=\"page0002.html\">$TOTAL$</a>",
         "<img SRC=\"a.jpg\" ALT=\"All rights to this picture stay with its author\" NOSAVE height=30 width=40><a href=\"page0002.html\">3</a>"},
        {"raw free text by default in version 2", {"$PIC$$FREETEXT$"},
         [](options::GalleryOptions& o) { o.Additional.Commands.FreeText = "<b>x</b>"; },
         "<img SRC=\"a.jpg\" ALT=\"a.jpg\" NOSAVE height=30 width=40><b>x</b>",
         "<img SRC=\"a.jpg\" ALT=\"All rights to this picture stay with its author\" NOSAVE height=30 width=40>&lt;b&gt;x&lt;/b&gt;"},
    };
    for (const Case& c : cases) {
        testsupport::Run2Fixture f;
        f.useTemplate(c.templateLines);
        options::GalleryOptions v2;
        // Linkchecker is switched on only in version 2's options; version 3 keeps its defaults
        // plus the case's settings.
        v2.Main.Linkchecker = true;
        options::GalleryOptions v3;
        // Cases without setOptions run both versions on their default options.
        if (c.setOptions) {
            c.setOptions(v2);
            c.setOptions(v3);
        }
        const Pages two = runVersion2(f, v2);
        EXPECT_EQ(two.first, c.version2First) << c.name;
        // The fixture ticks three pictures, so version 2 always writes three pages whatever the
        // template holds.
        EXPECT_EQ(two.files.size(), 3) << c.name;
        if (!c.version3First.isEmpty()) {
            // Version 3 runs after collectPages has removed version 2's pages, so both versions
            // write into the same empty directory.
            EXPECT_EQ(runVersion3(f, v3).first, c.version3First) << c.name;
        }
    }
}

TEST(EditionsCompare, TheFirstPageAlwaysCarriesItsNumberInVersion2)
{
    testsupport::Run2Fixture f;
    f.useTemplate({"$PIC$$FIRST$"});
    options::GalleryOptions options;
    options.Main.usedifferentfirst = true;  // version 3's own first-page name
    const Pages three = runVersion3(f, options);
    const Pages two = runVersion2(f, options);
    // With usedifferentfirst, version 3 names its first page index.html, while version 2 keeps
    // numbering from page0001.html.
    EXPECT_EQ(three.files.first(), "index.html");
    EXPECT_EQ(two.files, (QStringList{"page0001.html", "page0002.html", "page0003.html"}));
}

TEST(EditionsCompare, TheBoxesDifferWhereTheProgramsDiffer)
{
    testsupport::Run2Fixture f;
    f.useTemplate({"$COUNT$ of $TOTAL$"});
    options::GalleryOptions options;
    // Without $PIC$ version 3 refuses, version 2 makes its pages.
    EXPECT_EQ(testsupport::lastOf(runVersion3(f, options).boxes), generator::messages::kNoPicCommand);
    EXPECT_EQ(runVersion2(f, options).first, "1 of 3");

    f.useTemplate({"$PIC$"});
    // An empty page file name is refused by both versions, but each shows its own message
    // constant.
    options.Additional.PageFileName.clear();
    EXPECT_EQ(testsupport::lastOf(runVersion3(f, options).boxes), generator::messages::kNoPageName);
    EXPECT_EQ(testsupport::lastOf(runVersion2(f, options).boxes), edition2::messages::kNoPageName);

    // The options are reset so the page name is back and only the cancel differs.
    options = {};
    // Returning 2 from the list window cancels. The two versions' abort texts differ by a letter,
    // and each is compared exactly as written.
    const auto cancel = [](QStringList&) { return 2; };
    EXPECT_EQ(testsupport::lastOf(runVersion3(f, options, cancel).boxes), "Creation aborted by USER !");
    EXPECT_EQ(testsupport::lastOf(runVersion2(f, options, cancel).boxes), "Creation abborted by USER !");
}
