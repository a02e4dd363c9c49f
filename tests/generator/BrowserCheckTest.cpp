/*
 * Checks the Chromium-based page checker on small hand-made pages. The first test expects it to
 * report only the missing picture and the dead link. The second expects it to report only a
 * picture whose box differs from its upright aspect, and only when upright boxes are asked for.
 * Each test is skipped when no Chromium program is found, and a result without a value means
 * Chromium did not run.
 */
#include "support/BrowserCheck.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"

#include <gtest/gtest.h>

// The browser check itself must notice what it is there to notice.
TEST(BrowserCheck, FindsMissingPicturesAndDeadLinksOnly)
{
    if (testsupport::chromiumProgram().isEmpty())
        GTEST_SKIP() << "Chromium is not installed: pages cannot be checked in a browser here";
    testsupport::TempTree tree;
    testsupport::TestJpeg::make(8, 8).save(tree.path("ok.jpg"));
    tree.write("b.html", "<html><body>b</body></html>");
    const QString page = tree.write("a.html",
        "<html><body><img src=\"ok.jpg\"><img src=\"gone.jpg\">"
        "<a href=\"b.html\">b</a><a href=\"nowhere.html\">x</a></body></html>");
    // Each entry reads page name, kind (img or link), then the reference; ok.jpg and b.html exist,
    // so neither is listed.
    const auto broken = testsupport::brokenReferences({page});
    ASSERT_TRUE(broken.has_value()) << "Chromium did not run";
    EXPECT_EQ(*broken, (QStringList{"a.html img gone.jpg", "a.html link nowhere.html"}));
}

TEST(BrowserCheck, FindsPicturesDrawnOutOfTheirUprightAspect)
{
    if (testsupport::chromiumProgram().isEmpty())
        GTEST_SKIP() << "Chromium is not installed: pages cannot be checked in a browser here";
    testsupport::TempTree tree;
    // Stored 60 x 30; orientation 6 shows it 30 x 60.
    testsupport::TestJpeg::make(60, 30).save(tree.path("flat.jpg"));
    testsupport::TestJpeg::make(60, 30).withOrientation(6).save(tree.path("turned.jpg"));
    const QString page = tree.write("a.html",
        "<html><body><img src=\"flat.jpg\" width=60 height=30><img src=\"flat.jpg\" width=40 height=20>"
        "<img src=\"turned.jpg\" width=30 height=60><img src=\"turned.jpg\" width=60 height=30>"
        "<img src=\"flat.jpg\"></body></html>");
    // flat.jpg at 40x20 keeps the 2:1 ratio of its 60x30, so a scaled but unsqueezed box is not
    // reported; turned.jpg drawn 30x60 matches its upright size, so only its 60x30 box is.
    const auto broken = testsupport::brokenReferences({page}, testsupport::PictureBoxes::Upright);
    ASSERT_TRUE(broken.has_value()) << "Chromium did not run";
    EXPECT_EQ(*broken, (QStringList{"a.html squeezed turned.jpg 60x30 drawn, 30x60 upright"}));
    // Boxes are looked at only when asked for.
    EXPECT_EQ(testsupport::brokenReferences({page}), QStringList{});
}
