// Runs the real thumbnailer program on small real JPEG pictures, set up the way the main
// program sets it up: options file, picture list and marker beside the program file.
#include "options/ThumbnailerFiles.h"
#include "picture/JpegCodec.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <sys/resource.h>
#include <gtest/gtest.h>
#include <vector>

using testsupport::TempTree;
using testsupport::TestJpeg;

namespace {
// A thumbnail as the test sees it: decoded in-process by the picture library, as it is stored.
struct Decoded {
    int width = 0, height = 0, components = 0;
    std::vector<std::uint8_t> samples;
    int at(int x, int y, int c) const { return samples[(size_t(y) * width + x) * components + c]; }
};

Decoded decode(const QByteArray& bytes)
{
    Decoded out;
    std::optional<picture::Image> image = picture::DecodeJpeg(bytes, 1, nullptr);
    if (!image)
        return out;
    out.width = image->width;
    out.height = image->height;
    out.components = image->channels;
    out.samples = std::move(image->pixels);
    return out;
}

// The first value of the first quantisation table: how the quality setting shows in the file.
int firstQuantValue(const QByteArray& bytes)
{
    const qsizetype dqt = bytes.indexOf(QByteArray("\xFF\xDB", 2));
    return dqt < 0 ? -1 : static_cast<unsigned char>(bytes.at(dqt + 5));
}

struct Options {
    QString ddir = QStringLiteral("thumbnails/");
    QString widt = QStringLiteral("040");
    QString heig = QStringLiteral("030");
    QString comp = QStringLiteral("070");
    QString colo = QStringLiteral("0");
    QString grey = QStringLiteral("0");
};

class ThumbnailerProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = tree_.mkdir("thumbnailer");
        program_ = dir_ + options::kThumbnailerProgram;
        ASSERT_TRUE(QFile::copy(QStringLiteral(GALVORA_BIN_DIR "/thumbnailer/")
                                    + options::kThumbnailerProgram, program_));
        pages_ = tree_.mkdir("pages");
    }

    // A picture in the pages directory; returns its path.
    QString picture(const QString& name, const QByteArray& bytes)
    {
        return tree_.write("pages/" + name, bytes);
    }

    void writeOptions(const Options& o, const QString& sdir = QString())
    {
        tree_.writeLines("thumbnailer/ztoptions.cfg",
                         {"[ZEMBAQPXTHUMBNAILER]",
                          "SDIR=" + (sdir.isNull() ? pages_ : sdir), "PDIR=", "DDIR=" + o.ddir,
                          "WIDT=" + o.widt, "HEIG=" + o.heig, "COMP=" + o.comp, "COLO=" + o.colo,
                          "GREY=" + o.grey, "TIME=100", "ACTI=1"});
    }

    void writeList(const QStringList& pictures)
    {
        tree_.writeLines("thumbnailer/filelist.dat", pictures);
    }

    // Puts the marker down and runs the program as the main program starts it; the exit code.
    // A non-zero `addressSpace` limits the memory the program may reserve.
    int run(rlim_t addressSpace = 0)
    {
        tree_.writeLines("thumbnailer/ZembaActive.txt", {options::kThumbnailerMarkerLine});
        QProcess process;
        process.setWorkingDirectory(dir_);
        if (addressSpace > 0)
            process.setChildProcessModifier([addressSpace] {
                const rlimit limit{addressSpace, addressSpace};
                setrlimit(RLIMIT_AS, &limit);
            });
        process.start(program_, {"?", "2", "3", "4", "5", "1"});
        EXPECT_TRUE(process.waitForFinished(60000));
        messages_ = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << messages_.toStdString();
        return process.exitCode();
    }

    bool markerLeft() const { return tree_.exists("thumbnailer/ZembaActive.txt"); }
    Decoded thumbnail(const QString& name) const { return decode(tree_.read("pages/thumbnails/" + name)); }

    TempTree tree_;
    QString dir_, program_, pages_, messages_;
};

// The gradient of TestJpeg: red grows to the right, green downwards, blue stays 128.
bool looksLikeBackground(const Decoded& t, int x, int y, int r, int g, int b)
{
    return std::abs(t.at(x, y, 0) - r) <= 10 && std::abs(t.at(x, y, 1) - g) <= 10
        && std::abs(t.at(x, y, 2) - b) <= 10;
}
}  // namespace

TEST_F(ThumbnailerProgram, FitsEachPictureIntoTheBoxAndCentresItOnTheBackground)
{
    struct Point { int x, y; };
    struct Case {
        const char* name;
        int width, height;     // the picture
        const char* boxW;      // WIDT and HEIG as written
        const char* boxH;
        std::vector<Point> background, picture;
    };
    const Case cases[] = {
        {"landscape.jpg", 160, 120, "040", "030", {}, {{2, 2}, {37, 27}}},
        // 22.5 x 30 rounds to 22 x 30, placed at x 9..30.
        {"portrait.jpg", 120, 160, "040", "030", {{3, 15}, {36, 15}}, {{12, 15}, {27, 15}}},
        // Enlarged to 80 x 40, placed at y 20..59.
        {"small.jpg", 50, 25, "080", "080", {{40, 6}, {40, 73}}, {{40, 26}, {40, 53}}},
        // Large enough for the decoder to shrink it to 1/8 first.
        {"large.jpg", 1280, 960, "040", "030", {}, {{2, 2}, {37, 27}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options options;
        options.widt = c.boxW;
        options.heig = c.boxH;
        options.colo = "16711680";  // blue, far from the picture's blue of 128
        writeOptions(options);
        writeList({picture(c.name, TestJpeg::make(c.width, c.height).bytes())});
        EXPECT_EQ(run(), 0) << messages_.toStdString();
        const Decoded t = thumbnail(c.name);
        ASSERT_EQ(t.width, QString(c.boxW).toInt());
        ASSERT_EQ(t.height, QString(c.boxH).toInt());
        for (const Point& p : c.background)
            EXPECT_TRUE(looksLikeBackground(t, p.x, p.y, 0, 0, 255)) << p.x << "," << p.y;
        for (const Point& p : c.picture)
            EXPECT_NEAR(t.at(p.x, p.y, 2), 128, 20) << p.x << "," << p.y;
    }
}

TEST_F(ThumbnailerProgram, ReadsTheBackgroundWithRedInTheLowestByte)
{
    struct Case { const char* colo; int r, g, b; };
    const Case cases[] = {
        {"255", 255, 0, 0},
        {"65280", 0, 255, 0},
        {"16711680", 0, 0, 255},
        {"8405024", 32, 64, 128},  // 0x804020
    };
    const QString tall = picture("tall.jpg", TestJpeg::make(60, 160).bytes());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colo);
        Options options;
        options.colo = c.colo;
        writeOptions(options);
        writeList({tall});
        EXPECT_EQ(run(), 0);
        const Decoded t = thumbnail("tall.jpg");
        ASSERT_EQ(t.components, 3);
        EXPECT_TRUE(looksLikeBackground(t, 2, 15, c.r, c.g, c.b));
        EXPECT_TRUE(looksLikeBackground(t, 37, 15, c.r, c.g, c.b));
    }
}

TEST_F(ThumbnailerProgram, GreyThumbnailsHaveOneChannelAndAGreyBackground)
{
    Options options;
    options.grey = "1";
    options.colo = "255";  // red: grey 76 by the usual weights
    writeOptions(options);
    writeList({picture("tall.jpg", TestJpeg::make(60, 160).bytes())});
    EXPECT_EQ(run(), 0);
    const Decoded t = thumbnail("tall.jpg");
    ASSERT_EQ(t.components, 1);
    EXPECT_EQ(t.width, 40);
    EXPECT_NEAR(t.at(2, 15, 0), 76, 6);
    // The picture's middle: red 128, green 128, blue 128 make grey 128.
    EXPECT_NEAR(t.at(20, 15, 0), 128, 12);
}

TEST_F(ThumbnailerProgram, WritesAtTheQualityOfTheOptionsBroughtIntoRange)
{
    // libjpeg's first luminance quantisation value for a quality (baseline, capped at 255).
    struct Case { const char* comp; int firstQuant; };
    const Case cases[] = {{"070", 10}, {"050", 16}, {"010", 80}, {"100", 1},
                          {"000", 255} /* taken as 1 */, {"250", 1} /* taken as 100 */};
    const QString pic = picture("a.jpg", TestJpeg::make(160, 120).bytes());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comp);
        Options options;
        options.comp = c.comp;
        writeOptions(options);
        writeList({pic});
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(firstQuantValue(tree_.read("pages/thumbnails/a.jpg")), c.firstQuant);
    }
}

TEST_F(ThumbnailerProgram, TurnsEachPictureUprightByItsExifOrientation)
{
    // Where the stored picture's corners end up: each corner's (red high, green high), read
    // top-left, top-right, bottom-left, bottom-right. Stored: red grows right, green down.
    struct Corners { bool r, g; };
    struct Case { int orientation; Corners tl, tr, bl, br; };
    const Case cases[] = {
        {1, {0, 0}, {1, 0}, {0, 1}, {1, 1}},
        {2, {1, 0}, {0, 0}, {1, 1}, {0, 1}},  // mirrored left to right
        {3, {1, 1}, {0, 1}, {1, 0}, {0, 0}},  // turned half round
        {4, {0, 1}, {1, 1}, {0, 0}, {1, 0}},  // mirrored top to bottom
        {5, {0, 0}, {0, 1}, {1, 0}, {1, 1}},  // transposed
        {6, {0, 1}, {0, 0}, {1, 1}, {1, 0}},  // turned a quarter clockwise
        {7, {1, 1}, {1, 0}, {0, 1}, {0, 0}},  // transversed
        {8, {1, 0}, {1, 1}, {0, 0}, {0, 1}},  // turned a quarter anticlockwise
    };
    const TestJpeg stored = TestJpeg::make(160, 80);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        const bool turned = c.orientation >= 5;
        Options options;
        options.widt = turned ? "080" : "160";
        options.heig = turned ? "160" : "080";
        writeOptions(options);
        writeList({picture("o.jpg", TestJpeg(stored).withOrientation(c.orientation).bytes())});
        EXPECT_EQ(run(), 0);
        const Decoded t = thumbnail("o.jpg");
        ASSERT_EQ(t.width, turned ? 80 : 160);
        ASSERT_EQ(t.height, turned ? 160 : 80);
        const int right = t.width - 5, bottom = t.height - 5;
        auto expect = [&](int x, int y, Corners want, const char* corner) {
            EXPECT_EQ(t.at(x, y, 0) > 128, want.r) << corner;
            EXPECT_EQ(t.at(x, y, 1) > 128, want.g) << corner;
        };
        expect(4, 4, c.tl, "top left");
        expect(right, 4, c.tr, "top right");
        expect(4, bottom, c.bl, "bottom left");
        expect(right, bottom, c.br, "bottom right");
    }
}

TEST_F(ThumbnailerProgram, SkipsMissingDamagedAndForeignPicturesAndMakesTheOthers)
{
    const TestJpeg good = TestJpeg::make(160, 120);
    TestJpeg truncated = good;
    truncated.truncateTo(good.bytes().size() * 2 / 3);
    TestJpeg noFrame = good;
    noFrame.dropSegment(0xC0);
    writeOptions({});
    writeList({picture("good.jpg", good.bytes()),
               picture("truncated.jpg", truncated.bytes()),
               picture("text.jpg", "this is no picture"),
               pages_ + "missing.jpg",
               picture("noframe.jpg", noFrame.bytes()),
               picture("progressive.jpg", TestJpeg::make(160, 120, true).bytes())});
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(tree_.files("pages/thumbnails"), QStringList({"good.jpg", "progressive.jpg"}));
    EXPECT_EQ(thumbnail("progressive.jpg").width, 40);
    for (const char* bad : {"truncated.jpg", "text.jpg", "missing.jpg", "noframe.jpg"})
        EXPECT_TRUE(messages_.contains(QLatin1String(bad))) << bad;
    EXPECT_FALSE(markerLeft());
}

TEST_F(ThumbnailerProgram, CreatesTheThumbnailDirectoryBelowThePagesDirectory)
{
    const char* accepted[] = {"thumbnails/", "thumbs/small/", "thumbs"};
    const QString pic = picture("a.jpg", TestJpeg::make(80, 60).bytes());
    for (const char* ddir : accepted) {
        SCOPED_TRACE(ddir);
        Options options;
        options.ddir = ddir;
        writeOptions(options);
        writeList({pic});
        EXPECT_EQ(run(), 0);
        EXPECT_TRUE(tree_.exists("pages/" + QString(ddir) + "/a.jpg"));
    }
}

TEST_F(ThumbnailerProgram, RefusesAThumbnailDirectoryThatLeadsOutOfThePagesDirectory)
{
    const QString absolute = tree_.path("elsewhere/");
    const QString refused[] = {"../escape/", "..", "a/../../escape/", absolute};
    const QString pic = picture("a.jpg", TestJpeg::make(80, 60).bytes());
    for (const QString& ddir : refused) {
        SCOPED_TRACE(ddir.toStdString());
        Options options;
        options.ddir = ddir;
        writeOptions(options);
        writeList({pic});
        EXPECT_EQ(run(), 2);
        EXPECT_FALSE(tree_.exists("escape"));
        EXPECT_FALSE(tree_.exists("elsewhere"));
        EXPECT_FALSE(tree_.exists("pages/a"));
        EXPECT_FALSE(tree_.exists("a.jpg"));
        EXPECT_FALSE(markerLeft());
    }
}

TEST_F(ThumbnailerProgram, RemovesTheMarkerHoweverTheRunEnds)
{
    const QString pic = picture("a.jpg", TestJpeg::make(80, 60).bytes());
    struct Case {
        const char* name;
        std::function<void()> setUp;
        int exitCode;
    };
    const Case cases[] = {
        {"all well", [&] { writeOptions({}); writeList({pic}); }, 0},
        {"empty list", [&] { writeOptions({}); writeList({}); }, 0},
        {"no options file", [&] { QFile::remove(dir_ + "ztoptions.cfg"); writeList({pic}); }, 2},
        {"other section",
         [&] { tree_.writeLines("thumbnailer/ztoptions.cfg", {"[ZEMBAQPX]", "SDIR=" + pages_}); }, 2},
        {"no list", [&] { writeOptions({}); QFile::remove(dir_ + "filelist.dat"); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        EXPECT_EQ(run(), c.exitCode) << messages_.toStdString();
        EXPECT_FALSE(markerLeft());
    }
}

TEST_F(ThumbnailerProgram, NeverReplacesAPictureWithItsOwnThumbnail)
{
    // Each way the thumbnail's path can name the picture itself.
    struct Case {
        const char* name;
        const char* ddir;
        std::function<void(TempTree&)> setUp;
    };
    const Case cases[] = {
        {"no thumbnail directory name", "", [](TempTree&) {}},
        {"the pages directory by another name", "./", [](TempTree&) {}},
        {"a link to the picture where the thumbnail goes", "thumbnails/",
         [](TempTree& tree) {
             tree.mkdir("pages/thumbnails");
             QFile::link("../a.jpg", tree.path("pages/thumbnails/a.jpg"));
         }},
        {"a thumbnail directory that is a link to the pages directory", "thumbnails/",
         [](TempTree& tree) { QFile::link(".", tree.path("pages/thumbnails")); }},
    };
    const QByteArray original = TestJpeg::make(160, 120).bytes();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempTree tree;  // a fresh pages directory for each case
        const QString pages = tree.mkdir("pages");
        const QString a = tree.write("pages/a.jpg", original);
        c.setUp(tree);
        Options options;
        options.ddir = c.ddir;
        writeOptions(options, pages);
        writeList({a, picture("other.jpg", original)});
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(tree.read("pages/a.jpg"), original);
        EXPECT_TRUE(messages_.contains(QLatin1String("a.jpg: the thumbnail would replace the picture itself")))
            << messages_.toStdString();
        EXPECT_TRUE(QFileInfo(tree.path("pages/a.jpg")).isFile());
    }
}

TEST_F(ThumbnailerProgram, SkipsPicturesAboveThePixelLimitWithoutReservingTheirMemory)
{
    // A few hundred bytes whose progressive frame claims 65500 x 65500: decoding it would reserve
    // about 13 GB. With the program's address space limited to 2 GiB, that reservation would
    // fail; refusing it after the header makes the others' thumbnails as usual.
    const QByteArray huge = TestJpeg::make(16, 16, true).claimingSize(65500, 65500).bytes();
    ASSERT_LT(huge.size(), 1000);
    writeOptions({});
    writeList({picture("huge.jpg", huge), picture("good.jpg", TestJpeg::make(160, 120, true).bytes())});
#if defined(__SANITIZE_ADDRESS__)
    const rlim_t limit = 0;  // the sanitizer's shadow memory needs far more address space
#else
    const rlim_t limit = rlim_t(2) << 30;
#endif
    EXPECT_EQ(run(limit), 1);
    EXPECT_EQ(tree_.files("pages/thumbnails"), QStringList({"good.jpg"}));
    EXPECT_TRUE(messages_.contains(QLatin1String("huge.jpg: picture too large: 65500 x 65500 pixels")))
        << messages_.toStdString();
    EXPECT_FALSE(markerLeft());
}

TEST_F(ThumbnailerProgram, SkipsAPictureTooShortForItsStatedSizeByTheDecodersRule)
{
    // 8 x 8 picture data whose frame states 16384 x 16384: the program refuses it after its
    // header, as the thumbnail list does, and makes the others' thumbnails.
    const QByteArray stating = TestJpeg::make(8, 8).claimingSize(16384, 16384).bytes();
    writeOptions({});
    writeList({picture("stating.jpg", stating), picture("good.jpg", TestJpeg::make(160, 120).bytes())});
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(tree_.files("pages/thumbnails"), QStringList({"good.jpg"}));
    EXPECT_TRUE(messages_.contains(QLatin1String("stating.jpg: damaged picture: ")))
        << messages_.toStdString();
    EXPECT_TRUE(messages_.contains(QLatin1String("cannot fill 16384 x 16384 pixels")))
        << messages_.toStdString();
    EXPECT_FALSE(markerLeft());
}
