// Whole galleries compared with pages we have checked by hand, and opened in a real browser.
// Run with GALVORA_UPDATE_GOLDEN=1 to write the expected pages anew (then read them!).
#include "generator/GalleryRun.h"
#include "support/BrowserCheck.h"
#include "support/FixedClock.h"
#include "support/ScriptedGalleryHost.h"
#include "support/ScriptedMessageBoxes.h"
#include "support/ScriptedShell.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"

#include <QDir>
#include <QFile>
#include <vector>
#include <gtest/gtest.h>

using namespace generator;

namespace {
struct GoldenCase {
    const char* name;
    int pictures;
    int level;                       // 1: pages beside the pictures, 2: one level above
    const char* firstPageName;       // "" = numbered first page
    QStringList pages;               // the files the run must write
    QStringList names = {};          // the pictures' names; "Beach 1.jpg" ... when empty
    const char* pageName = "page";
    const char* pictureFolder = "holiday";  // the level's name at level 2
    const char* thumbnailFolder = "thumbnails";
    std::vector<int> orientations = {};     // the pictures' Exif orientations; none when empty
};

QString goldenDir(const char* name)
{
    return QStringLiteral(GALVORA_TEST_DATA_DIR "/golden/") + QString::fromLatin1(name) + QLatin1Char('/');
}

void PrintTo(const GoldenCase& golden, std::ostream* out) { *out << golden.name; }

// Names a link must write with "%" escapes to reach their file: never read as an entity
// ("&copy"), a URL scheme ("co:"), a fragment or query, and no space, tab or line break lost.
const QStringList kNamesInLinks = {
    "50% #1?.jpg", "back\\slash.jpg", "a&copy.jpg", "p&amp.jpg", "x&lt;y.jpg", "co:lon.jpg",
    " lead.jpg", "trail.jpg ", "tab\t.jpg", "line\nbreak.jpg"};

class GalleryGoldenTest : public ::testing::TestWithParam<GoldenCase> {};
}  // namespace

TEST_P(GalleryGoldenTest, GalleryMatchesTheCheckedPagesAndEveryReferenceResolves)
{
    const GoldenCase& golden = GetParam();
    testsupport::TempTree tree;
    testsupport::FixedClock clock(QDateTime(QDate(2026, 12, 3), QTime(10, 20, 30)));
    testsupport::ScriptedMessageBoxes boxes;
    testsupport::ScriptedShell shell;  // the browser the run opens
    testsupport::ScriptedGalleryHost host;
    GeneratorState state;
    DirectoryLevels levels;
    GalleryRun run(state, levels, host, {boxes.responder(), clock.clock(), clock.ticks(), shell.handler()});

    const QString pics = tree.mkdir(QStringLiteral("site/") + QString::fromUtf8(golden.pictureFolder));
    const QString thumbnails = QString::fromUtf8(golden.thumbnailFolder);
    const QString pagesDir = golden.level == 1 ? pics : tree.path("site/");
    for (int i = 0; i < golden.pictures; ++i) {
        const QString name = golden.names.isEmpty() ? QStringLiteral("Beach %1.jpg").arg(i + 1)
                                                    : golden.names.at(i);
        const int width = 40 + 10 * i;
        testsupport::TestJpeg picture = testsupport::TestJpeg::make(width, 30);
        if (!golden.orientations.empty())
            picture.withOrientation(golden.orientations.at(static_cast<size_t>(i)));
        picture.save(pics + name);
        // Thumbnails as the thumbnailer leaves them: thumbnail directory + picture name.
        QDir().mkpath(pagesDir + thumbnails);
        testsupport::TestJpeg::make(40, 30).save(pagesDir + thumbnails + "/" + name);
        host.ticked << name;
    }
    host.pictureDir = pics;
    levels.setCheckedLevel(golden.level);
    host.options.Additional.PageFileName = QString::fromUtf8(golden.pageName);
    host.options.Thumbnailer.ThumbnailDirName = thumbnails;
    if (*golden.firstPageName) {
        host.options.Main.usedifferentfirst = true;
        host.options.Additional.FirstPageFileName = QString::fromLatin1(golden.firstPageName);
    }
    host.templatePath = goldenDir(golden.name) + "template.html";
    ASSERT_GT(state.engine.ScanTemplate(host.templatePath), 0);

    run.Button3Click();

    QStringList written = QDir(pagesDir).entryList({"*.html"}, QDir::Files, QDir::Name);
    ASSERT_EQ(written, golden.pages);
    const bool update = qEnvironmentVariableIsSet("GALVORA_UPDATE_GOLDEN");
    QStringList pagePaths;
    for (const QString& page : written) {
        QFile actual(pagesDir + page);
        ASSERT_TRUE(actual.open(QIODevice::ReadOnly));
        const QByteArray bytes = actual.readAll();
        const QString expectedPath = goldenDir(golden.name) + "expected/" + page;
        if (update) {
            QFile out(expectedPath);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(bytes);
        }
        QFile expected(expectedPath);
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly)) << expectedPath.toStdString();
        EXPECT_EQ(bytes, expected.readAll()) << page.toStdString();
        pagePaths << pagesDir + page;
    }

    if (testsupport::chromiumProgram().isEmpty())
        GTEST_SKIP() << "Chromium is not installed: the pages were not opened in a browser";
    // The golden templates have no style sheet: each picture's box is its size attributes'.
    const auto broken = testsupport::brokenReferences(pagePaths, testsupport::PictureBoxes::Upright);
    ASSERT_TRUE(broken.has_value()) << "Chromium did not run";
    EXPECT_EQ(*broken, QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Galleries, GalleryGoldenTest,
    ::testing::Values(
        GoldenCase{"picture-pages", 3, 1, "index", {"index.html", "page0002.html", "page0003.html"}},
        GoldenCase{"index-pages", 5, 2, "", {"page0001.html", "page0002.html"}},
        // Names that need "%" escapes in picture, thumbnail, page and level names.
        GoldenCase{"names-in-links", 10, 2, "",
                   {"p:50%#&amp0001.html", "p:50%#&amp0002.html", "p:50%#&amp0003.html",
                    "p:50%#&amp0004.html", "p:50%#&amp0005.html", "p:50%#&amp0006.html",
                    "p:50%#&amp0007.html", "p:50%#&amp0008.html", "p:50%#&amp0009.html",
                    "p:50%#&amp0010.html"},
                   kNamesInLinks, "p:50%#&amp", "c:d&amp", "t:h&lt"},
        // The same names at the start of a link: pages beside the pictures, a page name that
        // begins with a space.
        GoldenCase{"names-at-link-start", 3, 1, "", {" page0001.html", " page0002.html", " page0003.html"},
                   {" lead.jpg", "trail.jpg ", "tab\t.jpg"}, " page"},
        GoldenCase{"names-in-index-links", 10, 2, "",
                   {"i:x?&copy0001.html", "i:x?&copy0002.html", "i:x?&copy0003.html",
                    "i:x?&copy0004.html"},
                   kNamesInLinks, "i:x?&copy", "c:d&amp", "t:h&lt"},
        // Camera pictures turned by their Exif orientation (1, 6, 8): each is drawn upright.
        GoldenCase{"turned-pictures", 3, 1, "", {"page0001.html", "page0002.html", "page0003.html"},
                   {"upright.jpg", "right.jpg", "left.jpg"}, "page", "holiday", "thumbnails",
                   {1, 6, 8}}),
    [](const auto& info) {
        QString name = QString::fromLatin1(info.param.name);
        return name.remove(QLatin1Char('-')).toStdString();
    });
