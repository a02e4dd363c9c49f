// The thumbnailer's parts that do the pixel work and read what the options file says, called
// in-process so each rule can be checked on its own.
#include "picture/Geometry.h"
#include "thumbnailer/PictureOps.h"
#include "thumbnailer/ThumbnailerRun.h"
#include "thumbnailer/ThumbnailerSettings.h"
#include "support/SyncRecorder.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"

#include <QFile>
#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace thumbnailer;
using picture::Size;

// A one-pixel checkerboard averages 127.5, so samples near 0 or 255 would mean pixels were picked.
// Going from 64 x 48 to 13 x 10 is no whole factor: about 4.9 and 4.8 input pixels per output
// pixel.
TEST(PictureOps, ShrinkingAveragesFinePatternsInsteadOfPickingPixels)
{
    Image checker(64, 48, 1);
    for (int y = 0; y < checker.height; ++y)
        for (int x = 0; x < checker.width; ++x)
            checker.row(y)[x] = ((x + y) % 2) ? 255 : 0;
    const Image small = Resize(checker, 13, 10);
    ASSERT_EQ(small.width, 13);
    ASSERT_EQ(small.height, 10);
    for (std::uint8_t sample : small.pixels)
        EXPECT_NEAR(sample, 128, 12);
}

// Enlarging, shrinking, going down to one pixel and stretching one side must all give back exactly
// 200, 17, 255, so weights that do not sum to one or any rounding drift fail.
TEST(PictureOps, AFlatColourStaysExactlyFlatAtAnySize)
{
    Image flat(37, 23, 3);
    for (size_t i = 0; i < flat.pixels.size(); i += 3) {
        flat.pixels[i] = 200;
        flat.pixels[i + 1] = 17;
        flat.pixels[i + 2] = 255;
    }
    for (Size size : {Size{100, 61}, Size{5, 3}, Size{1, 1}, Size{37, 200}}) {
        const Image out = Resize(flat, size.width, size.height);
        ASSERT_EQ(out.pixels.size(), size_t(size.width) * size.height * 3);
        for (size_t i = 0; i < out.pixels.size(); i += 3)
            ASSERT_TRUE(out.pixels[i] == 200 && out.pixels[i + 1] == 17 && out.pixels[i + 2] == 255)
                << size.width << "x" << size.height << " at " << i;
    }
}

namespace {
// The tree and its file are removed when this returns, and the error text is dropped; only whether
// settings came back counts.
std::optional<ThumbnailerSettings> readOptions(const QByteArray& bytes)
{
    testsupport::TempTree tree;
    QString error;
    return ReadThumbnailerOptions(tree.write("ztoptions.cfg", bytes), &error);
}
}  // namespace

TEST(ThumbnailerSettings, TakesEachLineOnlyForTheKeyAtItsPlace)
{
    struct Case {
        const char* name;
        QByteArray file;
        QString ddir;
        int width, height, quality;
        quint32 colour;
        bool grey;
    };
    // A line counts only for the key expected at its position. A wrong key there (lower-case ddir)
    // leaves just that key at its default. A missing line shifts every later line off its place,
    // leaving all defaults: DDIR thumbnails/, 40 x 30, quality 70, colour 0, not grey. WIDT=007
    // reads as 7; WIDT 500, HEIG 0 and COMP 101 are clamped to 320, 1 and 100; GREY=11 is not
    // grey.
    const Case cases[] = {
        {"every key", "[ZEMBAQPXTHUMBNAILER]\r\nSDIR=/p/\r\nPDIR=x\r\nDDIR=th/\r\nWIDT=007\r\n"
                      "HEIG=099\r\nCOMP=085\r\nCOLO=16711680\r\nGREY=1\r\nTIME=100\r\nACTI=1\r\n",
         "th/", 7, 99, 85, 0xFF0000, true},
        {"brought into range", "[ZEMBAQPXTHUMBNAILER]\r\nSDIR=/p/\r\nPDIR=\r\nDDIR=t/\r\n"
                               "WIDT=500\r\nHEIG=0\r\nCOMP=101\r\n",
         "t/", 320, 1, 100, 0, false},
        {"no integer ends the reading", "[ZEMBAQPXTHUMBNAILER]\r\nSDIR=/p/\r\nPDIR=\r\nDDIR=t/\r\n"
                                        "WIDT=50\r\nHEIG=40\r\nCOMP=abc\r\nCOLO=255\r\nGREY=1\r\n",
         "t/", 50, 40, 70, 0, false},
        {"a missing line displaces the rest", "[ZEMBAQPXTHUMBNAILER]\r\nSDIR=/p/\r\nDDIR=t/\r\n"
                                              "WIDT=50\r\nHEIG=40\r\n",
         "thumbnails/", 40, 30, 70, 0, false},
        {"only exactly 1 is grey; key in lower case is no key",
         "[ZEMBAQPXTHUMBNAILER]\r\nSDIR=/p/\r\nPDIR=\r\nddir=t/\r\nWIDT=50\r\nHEIG=40\r\n"
         "COMP=60\r\nCOLO=1\r\nGREY=11\r\n",
         "thumbnails/", 50, 40, 60, 1, false},
        {"character 26 ends the file", "[ZEMBAQPXTHUMBNAILER]\r\nSDIR=/p/\r\nPDIR=\r\nDDIR=t/\r\n"
                                       "WIDT=50\x1A\r\nHEIG=40\r\n",
         "t/", 50, 30, 70, 0, false},
        {"a lone LF stays in the line", "[ZEMBAQPXTHUMBNAILER]\r\nSDIR=/p/\r\nPDIR=\r\nDDIR=t/\n\r\n"
                                        "WIDT=50\r\n",
         "t/\n", 50, 30, 70, 0, false},
    };
    // A value that is no integer stops the reading, so COLO and GREY after COMP=abc keep their
    // defaults. Byte 26 ends the reading after WIDT=50 is taken. Only CR LF ends a line, so a lone
    // LF stays in DDIR.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto settings = readOptions(c.file);
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->baseDir, "/p/");
        EXPECT_EQ(settings->subDir, c.ddir);
        EXPECT_EQ(settings->format.width, c.width);
        EXPECT_EQ(settings->format.height, c.height);
        EXPECT_EQ(settings->format.quality, c.quality);
        EXPECT_EQ(settings->format.background, c.colour);
        EXPECT_EQ(settings->format.greyscale, c.grey);
    }
}

TEST(ThumbnailerSettings, RefusesAFileThatGivesNoPagesDirectory)
{
    struct Case { const char* name; QByteArray file; };
    // The section must match byte for byte, case included and with nothing before it, and an
    // LF-only file is a single line; SDIR must be present and absolute.
    const Case cases[] = {
        {"section in other case", "[zembaqpxthumbnailer]\r\nSDIR=/p/\r\n"},
        {"line feeds only: one long first line", "[ZEMBAQPXTHUMBNAILER]\nSDIR=/p/\n"},
        {"byte-order mark", "\xEF\xBB\xBF[ZEMBAQPXTHUMBNAILER]\r\nSDIR=/p/\r\n"},
        {"relative SDIR", "[ZEMBAQPXTHUMBNAILER]\r\nSDIR=p/\r\n"},
        {"no SDIR line", "[ZEMBAQPXTHUMBNAILER]\r\nPDIR=\r\n"},
        {"empty file", ""},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(readOptions(c.file)) << c.name;
}

TEST(ThumbnailerRun, AReplacedThumbnailKeepsItsModeAndIsNotWaitedForOnDisk)
{
    testsupport::TempTree tree;
    const QString picture = tree.path("pics/a.jpg");
    tree.mkdir("pics");
    ASSERT_TRUE(testsupport::TestJpeg::make(80, 60).save(picture));
    const QString old = tree.write("gallery/thumbnails/a.jpg", "old");
    // The old thumbnail's mode is set so the check after the run shows whether the replacement
    // took it over.
    ASSERT_EQ(::chmod(QFile::encodeName(old).constData(), 0640), 0);
    QStringList synced;
    RunSummary summary;
    {
        const testsupport::SyncRecorder recorder;
        // The thumbnail directory already holds the three-byte a.jpg, so this run replaces it.
        summary = MakeThumbnails({picture}, tree.path("gallery/thumbnails/"), {}, 1);
        // Read while the recorder is still alive inside the scope.
        synced = recorder.syncs();
    }

    EXPECT_EQ(summary.made, 1);
    EXPECT_EQ(synced, QStringList{});  // made again from its picture whenever needed
    ASSERT_TRUE(tree.exists("gallery/thumbnails/a.jpg"));
    EXPECT_TRUE(tree.read("gallery/thumbnails/a.jpg").startsWith("\xFF\xD8"));
    struct stat info {};
    // The old path now names the new thumbnail; 07777 keeps the permission, setuid, setgid and
    // sticky bits and drops the file type.
    ASSERT_EQ(::stat(QFile::encodeName(old).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // Exactly one file remains, so the replacement left nothing beside it.
    EXPECT_EQ(tree.files("gallery/thumbnails"), QStringList{"a.jpg"});
}
