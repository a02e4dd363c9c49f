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
    const auto broken = testsupport::brokenReferences({page});
    ASSERT_TRUE(broken.has_value()) << "Chromium did not run";
    EXPECT_EQ(*broken, (QStringList{"a.html img gone.jpg", "a.html link nowhere.html"}));
}
