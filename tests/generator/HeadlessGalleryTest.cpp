// A gallery made without a screen: a window side that gives the four values a run reads, the
// run's message boxes, and a click. The benchmark makes its galleries the same way.
#include "generator/GalleryRun.h"
#include "support/ScriptedGalleryHost.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/ScriptedShell.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"

#include <gtest/gtest.h>

TEST(HeadlessGallery, AFewLinesMakeAGallery)
{
    testsupport::TempTree tree;
    const QString pics = tree.mkdir("pics");
    testsupport::TestJpeg::make(40, 30).save(pics + "a.jpg");
    testsupport::TestJpeg::make(30, 40).save(pics + "b.jpg");

    testsupport::ScriptedMessageBoxes boxes;  // answers "write the pages here?" with OK
    testsupport::ScriptedShell shell;         // the browser the run opens at the end
    testsupport::PlainGalleryHost host;
    host.pictureDir = pics;
    host.ticked = {"a.jpg", "b.jpg"};
    host.templatePath = tree.writeLines("t.html", {"$PIC$ $COUNT$/$TOTAL$ $NEXT$"});

    generator::GeneratorState state;
    generator::DirectoryLevels levels;
    state.engine.ScanTemplate(host.templatePath);  // as choosing the template does
    generator::GalleryRun run(state, levels, host, {boxes.responder(), {}, {}, shell.handler()});
    run.Button3Click();

    ASSERT_TRUE(tree.exists("pics/page0002.html"));
    EXPECT_EQ(tree.read("pics/page0001.html"),
              QByteArray("<img SRC=\"a.jpg\" ALT=\"All rights to this picture stay with its author\" "
                         "NOSAVE height=30 width=40> 1/2 <a href=\"page0002.html\">Next</a>\r\n"));
    EXPECT_EQ(boxes.captions(), QStringList{"info"});
    ASSERT_EQ(shell.requests().size(), 1);
    EXPECT_EQ(shell.requests().front().file, pics + "page0001.html");
}

TEST(HeadlessGallery, ARunWithoutAMessageBoxIsRefusedWhenItIsMade)
{
    testsupport::PlainGalleryHost host;
    generator::GeneratorState state;
    generator::DirectoryLevels levels;
    EXPECT_THROW(generator::GalleryRun(state, levels, host, {}), std::invalid_argument);
}

TEST(HeadlessGallery, ARunWithoutAShellIsRefusedWhenItIsMade)
{
    testsupport::PlainGalleryHost host;
    testsupport::ScriptedMessageBoxes boxes;
    generator::GeneratorState state;
    generator::DirectoryLevels levels;
    // Box, clock and ticks given, the browser start forgotten: never the desktop's browser.
    EXPECT_THROW(generator::GalleryRun(state, levels, host, {boxes.responder(), {}, {}, {}}),
                 std::invalid_argument);
}

TEST(HeadlessGallery, TheBrowserStartsThroughTheRunsShellOnly)
{
    testsupport::TempTree tree;
    const QString pics = tree.mkdir("pics");
    testsupport::TestJpeg::make(40, 30).save(pics + "a.jpg");
    testsupport::ScriptedMessageBoxes boxes;
    testsupport::ScriptedShell installed;  // the program-wide shell: the run must not use it
    QList<platform::ShellRequest> started;
    const platform::ShellHandler runShell = [&started](const platform::ShellRequest& request) {
        started << request;
        return platform::ShellResult{platform::kShellSuccess, 0};
    };
    testsupport::PlainGalleryHost host;
    host.pictureDir = pics;
    host.ticked = {"a.jpg"};
    host.templatePath = tree.writeLines("t.html", {"$PIC$"});
    generator::GeneratorState state;
    generator::DirectoryLevels levels;
    state.engine.ScanTemplate(host.templatePath);
    generator::GalleryRun run(state, levels, host, {boxes.responder(), {}, {}, runShell});
    run.Button3Click();

    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started.front().verb, "open");
    EXPECT_EQ(started.front().file, pics + "page0001.html");
    EXPECT_TRUE(installed.requests().isEmpty());
    // The program-wide shell is back after the click.
    platform::ShellExecute({QStringLiteral("open"), pics + "a.jpg", {}, {}, platform::SW_SHOWNORMAL});
    EXPECT_EQ(installed.requests().size(), 1);
}
