#include "DecodePaths.h"
#include "FoundPictures.h"
#include "picture/DecodeBudget.h"
#include "picture/JpegCodec.h"
#include "support/ExifBlock.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"

#include <QFile>
#include <QSize>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>
#include <gtest/gtest.h>

using picture::ReadPictureDimensions;
using picturetest::DecodePath;
using picturetest::decodePaths;
using picturetest::everyDecodePath;
using picturetest::foundPicture;
using testsupport::ExifBlock;
using testsupport::ExifEntriesEnd;
using testsupport::ExifEntry;
using testsupport::TempTree;
using testsupport::TestJpeg;

namespace {

QSize Size(const QString& path)
{
    const auto size = ReadPictureDimensions(path);
    return size ? QSize(size->width, size->height) : QSize();
}

}  // namespace

TEST(PictureHeader, ReadsBaselineAndProgressiveHeaders)
{
    TempTree tree;
    EXPECT_EQ(Size(tree.write(QStringLiteral("b.jpg"), TestJpeg::make(40, 30).bytes())), QSize(40, 30));
    EXPECT_EQ(Size(tree.write(QStringLiteral("p.jpg"), TestJpeg::make(17, 9, true).bytes())), QSize(17, 9));
    // Only the header counts: damaged picture data after it still gives the size.
    const TestJpeg whole = TestJpeg::make(40, 30);
    TestJpeg cut = whole;
    cut.truncateTo(whole.bytes().size() - 40);
    EXPECT_EQ(Size(tree.write(QStringLiteral("cut.jpg"), cut.bytes())), QSize(40, 30));
}

namespace {
struct NamedBytes {
    const char* name;
    QByteArray bytes;
};

// Files that are no readable JPEG picture, down to the frame header.
std::vector<NamedBytes> unreadableHeaders()
{
    TestJpeg noFrame = TestJpeg::make(40, 30);
    noFrame.dropSegment(0xC0);
    return {
        {"text", QByteArray("not a picture")},
        {"empty", QByteArray()},
        {"cut inside the header", TestJpeg::make(40, 30).truncateTo(30).bytes()},
        {"no frame header", noFrame.bytes()},
    };
}
}  // namespace

TEST(PictureHeader, RefusedHeadersComeBackAsNothingInsteadOfEndingTheProgram)
{
    TempTree tree;
    for (const auto& c : unreadableHeaders())
        EXPECT_FALSE(ReadPictureDimensions(tree.write(QStringLiteral("x.jpg"), c.bytes))) << c.name;
    EXPECT_FALSE(ReadPictureDimensions(tree.path(QStringLiteral("missing.jpg"))));
    EXPECT_FALSE(ReadPictureDimensions(tree.path()));  // a directory
}

TEST(JpegCodec, DecodesAtEachDctScaleWithSidesRoundedUp)
{
    const TestJpeg jpeg = TestJpeg::make(41, 23);
    const struct { int denominator, width, height; } cases[] = {
        {1, 41, 23}, {2, 21, 12}, {4, 11, 6}, {8, 6, 3},
    };
    for (const auto& c : cases) {
        QString error;
        const auto image = picture::DecodeJpeg(jpeg.bytes(), c.denominator, &error);
        ASSERT_TRUE(image) << c.denominator << ": " << error.toStdString();
        EXPECT_EQ(image->width, c.width) << c.denominator;
        EXPECT_EQ(image->height, c.height) << c.denominator;
        EXPECT_EQ(image->channels, 3);
        EXPECT_EQ(image->pixels.size(), size_t(c.width) * c.height * 3);
    }
    QString error;
    EXPECT_FALSE(picture::DecodeJpeg(jpeg.bytes(), 3, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(JpegCodec, DecodedSamplesFollowThePicture)
{
    // The test picture runs from black to full red left to right and to full green downwards.
    const auto image = picture::DecodeJpeg(TestJpeg::make(64, 64).bytes(), 1, nullptr);
    ASSERT_TRUE(image);
    const std::uint8_t* topLeft = image->row(0);
    const std::uint8_t* bottomRight = image->row(63) + 63 * 3;
    EXPECT_LT(topLeft[0], 30);
    EXPECT_LT(topLeft[1], 30);
    EXPECT_GT(bottomRight[0], 225);
    EXPECT_GT(bottomRight[1], 225);
}

TEST(JpegCodec, AClaimAboveThePixelLimitIsRefusedBeforeAnyMemoryIsReserved)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* claimed;
    };
    const Case cases[] = {
        // A few hundred bytes whose progressive frame claims the largest size a JPEG can have.
        {"progressive 65500 x 65500", TestJpeg::make(16, 16, true).claimingSize(65500, 65500).bytes(),
         "65500 x 65500"},
        {"baseline 60000 x 60000", TestJpeg::make(16, 16).claimingSize(60000, 60000).bytes(),
         "60000 x 60000"},
        {"one column more than 16384 x 16384", TestJpeg::make(16, 16).claimingSize(16385, 16384).bytes(),
         "16385 x 16384"},
    };
    TempTree tree;
    for (const Case& c : cases) {
        ASSERT_LT(c.bytes.size(), 1000) << c.name;
        const QString path = tree.write(QStringLiteral("huge.jpg"), c.bytes);
        for (const DecodePath& decode : decodePaths()) {
            SCOPED_TRACE(std::string(c.name) + ", " + decode.name);
            picture::TakeDecodeMemoryPeak();
            const QString error = decode.decode(path, c.bytes).error;
            EXPECT_TRUE(error.startsWith(QStringLiteral("picture too large: "))) << error.toStdString();
            EXPECT_TRUE(error.contains(QLatin1String(c.claimed))) << error.toStdString();
            EXPECT_EQ(picture::TakeDecodeMemoryPeak().decodes, 0);
        }
        // The header alone is still read: the page shows the size the file claims.
        EXPECT_TRUE(ReadPictureDimensions(path)) << c.name;
    }
}

TEST(JpegCodec, PicturesUpToThePixelLimitAreDecoded)
{
    // Claims at or below the limit pass the size check; the 16 x 16 picture data cannot fill
    // them, which is a damaged picture, not a refused size.
    struct Case {
        const char* name;
        int width, height;
    };
    const Case cases[] = {
        {"16384 x 16384, the limit", 16384, 16384},
        {"a 108-megapixel camera picture", 12000, 9000},
        {"a 65500 x 4096 panorama", 65500, 4096},
    };
    TempTree tree;
    for (const Case& c : cases) {
        const QByteArray bytes = TestJpeg::make(16, 16).claimingSize(c.width, c.height).bytes();
        const QString path = tree.write(QStringLiteral("big.jpg"), bytes);
        for (const DecodePath& decode : decodePaths()) {
            if (std::string(decode.name) == "bytes, full size")
                continue;  // the picture alone would take gigabytes
            SCOPED_TRACE(std::string(c.name) + ", " + decode.name);
            const QString error = decode.decode(path, bytes).error;
            EXPECT_FALSE(error.isEmpty());
            EXPECT_FALSE(error.contains(QLatin1String("too large"))) << error.toStdString();
        }
    }
}

namespace {
// A flat picture: its Huffman-coded data comes close to one bit per block.
QByteArray flatPicture(int width, int height, TestJpeg::Coding coding)
{
    const std::vector<unsigned char> rgb(size_t(width) * height * 3, 90);
    return TestJpeg::encode(rgb.data(), width, height, coding, 75).bytes();
}
}  // namespace

TEST(JpegCodec, PictureDataThatCanFillItsSizeIsDecodedHoweverShortItIs)
{
    // A flat progressive picture's first scan takes one bit per block, the least Huffman coding
    // can take: its whole file (about 19 KB) is only twice what the 73,728 blocks of 2048 x 1536
    // need at the least, and with every DC value in that one scan (none refined later) hardly
    // more than that. A flat baseline picture is the shortest of its kind. Arithmetic coding
    // writes a flat picture in next to nothing (212 bytes): its data ends in the first row.
    const NamedBytes cases[] = {
        {"flat baseline", flatPicture(2048, 1536, {})},
        {"flat progressive", flatPicture(2048, 1536, {.progressive = true})},
        {"flat progressive, every DC value in one scan", flatPicture(2048, 1536, {.dcInOneScan = true})},
        {"flat arithmetic-coded", flatPicture(2048, 1536, {.arithmetic = true})},
        {"flat arithmetic-coded progressive",
         flatPicture(2048, 1536, {.progressive = true, .arithmetic = true})},
        // As short as a flat screen picture arithmetic-coded (a few hundred bytes), the size of
        // one: such data is only refused for pictures larger than any screen.
        {"arithmetic-coded, a few hundred bytes stating 7680 x 4320",
         TestJpeg::make(8, 8, {.arithmetic = true}).claimingSize(7680, 4320).bytes()},
    };
    TempTree tree;
    for (const NamedBytes& c : cases) {
        const QString path = tree.write(QStringLiteral("flat.jpg"), c.bytes);
        for (const DecodePath& decode : everyDecodePath()) {
            SCOPED_TRACE(std::string(c.name) + ", " + decode.name);
            EXPECT_EQ(decode.decode(path, c.bytes).error.toStdString(), "");
        }
    }
}

TEST(JpegCodec, PictureDataTooShortForItsSizeIsRefusedBeforeAnyMemoryIsReserved)
{
    // Small files whose frame header states a large size within the pixel limit: decoding them
    // would reserve and fill the whole stated picture before the data runs out.
    const TestJpeg photo = TestJpeg::make(640, 480);
    const NamedBytes cases[] = {
        {"8 x 8 stating 16384 x 16384", TestJpeg::make(8, 8).claimingSize(16384, 16384).bytes()},
        {"progressive 16 x 16 stating 16384 x 16384",
         TestJpeg::make(16, 16, true).claimingSize(16384, 16384).bytes()},
        {"a 65500 x 4096 panorama of 8 x 8", TestJpeg::make(8, 8).claimingSize(65500, 4096).bytes()},
        {"640 x 480 stating 16384 x 16384", TestJpeg(photo).claimingSize(16384, 16384).bytes()},
        {"640 x 480 cut after a tenth",
         TestJpeg(photo).truncateTo(photo.bytes().size() / 10).claimingSize(4000, 3000).bytes()},
        // Arithmetic coding has no floor per block; larger than any screen, a picture holds at
        // least a byte per 65,536 pixels, which no camera's or scanner's picture comes near.
        {"8 x 8 stating 16384 x 16384, as found", foundPicture("damaged-16384x16384-stated.jpg")},
        {"arithmetic-coded 8 x 8 stating 16384 x 16384", foundPicture("damaged-arithmetic-16384x16384-stated.jpg")},
        {"arithmetic-coded progressive 8 x 8 stating 16384 x 16384",
         foundPicture("damaged-arithmetic-progressive-16384x16384-stated.jpg")},
        {"the same, grey", TestJpeg::statingLargeSize({.progressive = true, .arithmetic = true, .grey = true}).bytes()},
        {"arithmetic-coded, flat past its data, stating 16384 x 16384",
         TestJpeg::statingLargeSize({.arithmetic = true}, TestJpeg::kFlatEndingQuality).bytes()},
        {"arithmetic-coded 8 x 8 stating 8193 x 8192",
         TestJpeg::make(8, 8, {.arithmetic = true}).claimingSize(8193, 8192).bytes()},
    };
    TempTree tree;
    for (const NamedBytes& c : cases) {
        const QString path = tree.write(QStringLiteral("short.jpg"), c.bytes);
        for (const DecodePath& decode : everyDecodePath()) {
            SCOPED_TRACE(std::string(c.name) + ", " + decode.name);
            picture::TakeDecodeMemoryPeak();
            const QString error = decode.decode(path, c.bytes).error;
            EXPECT_TRUE(error.startsWith(QStringLiteral("damaged picture: ")))
                << error.toStdString();
            EXPECT_EQ(picture::TakeDecodeMemoryPeak().decodes, 0);
        }
        EXPECT_TRUE(ReadPictureDimensions(path)) << c.name;  // the header alone is still read
    }
}

TEST(JpegCodec, AReusedPictureBufferGivesTheSamePictureAsAFreshOne)
{
    // The thumbnailer decodes picture after picture into one buffer, larger and smaller.
    TempTree tree;
    const QString large = tree.write(QStringLiteral("large.jpg"), TestJpeg::make(640, 480).bytes());
    const QString small = tree.write(QStringLiteral("small.jpg"), TestJpeg::make(200, 100).bytes());
    picture::DecodedJpeg reused;
    for (const QString& path : {large, small, large}) {
        QString error;
        ASSERT_TRUE(picture::DecodeFileForBox(path, {640, 480}, false, reused, &error))
            << error.toStdString();
        const auto fresh = picture::DecodeJpegFile(path, 1, &error);
        ASSERT_TRUE(fresh) << error.toStdString();
        EXPECT_EQ(reused.picture.width, fresh->width);
        EXPECT_EQ(reused.picture.height, fresh->height);
        EXPECT_EQ(reused.picture.pixels, fresh->pixels);
    }
}

TEST(PictureHeader, AFileIsReadInPiecesNeverWhole)
{
    // The picture followed by 64 GiB of nothing (a sparse file): whoever read the whole file into
    // memory would fail or take minutes.
    TempTree tree;
    const QByteArray bytes = TestJpeg::make(40, 30).bytes();
    const QString path = tree.write(QStringLiteral("long.jpg"), bytes);
    QFile file(path);
    ASSERT_TRUE(file.resize(qint64(64) << 30));
    EXPECT_EQ(Size(path), QSize(40, 30));
    QString error;
    const auto image = picture::DecodeJpegFile(path, 1, &error);
    ASSERT_TRUE(image) << error.toStdString();
    EXPECT_EQ(image->width, 40);
    picture::DecodedJpeg decoded;
    EXPECT_TRUE(picture::DecodeFileForBox(path, {20, 15}, false, decoded, &error)) << error.toStdString();
    EXPECT_EQ(decoded.picture.width, 20);
}

TEST(JpegCodec, AProgressivePictureDecodesExactlyAsItsBaselineTwin)
{
    // The same samples at the same quality: only the order of the data differs, so every scale
    // gives the same samples, also where the decoder stops after the scans a small picture uses.
    const int width = 203, height = 157;
    std::vector<unsigned char> rgb(size_t(width) * height * 3);
    std::uint32_t state = 12345;
    for (size_t i = 0; i < rgb.size(); ++i) {
        state = state * 1103515245u + 12345u;
        const size_t pixel = i / 3;
        rgb[i] = static_cast<unsigned char>((pixel % width) * (i % 3 + 1) + (state >> 27));
    }
    const QByteArray baseline = TestJpeg::encode(rgb.data(), width, height, false, 85).bytes();
    const QByteArray progressive = TestJpeg::encode(rgb.data(), width, height, true, 85).bytes();
    ASSERT_NE(baseline, progressive);
    for (int denominator : {1, 2, 4, 8}) {
        const auto a = picture::DecodeJpeg(baseline, denominator, nullptr);
        const auto b = picture::DecodeJpeg(progressive, denominator, nullptr);
        ASSERT_TRUE(a && b) << denominator;
        EXPECT_EQ(a->pixels, b->pixels) << denominator;
    }
    for (bool grey : {false, true})
        for (picture::Size box : {picture::Size{20, 15}, picture::Size{40, 30}, picture::Size{120, 90}}) {
            const auto a = picture::DecodeForBox(baseline, box, grey, nullptr);
            const auto b = picture::DecodeForBox(progressive, box, grey, nullptr);
            ASSERT_TRUE(a && b) << box.width << (grey ? " grey" : "");
            EXPECT_EQ(a->picture.channels, grey ? 1 : 3);
            EXPECT_EQ(a->picture.pixels, b->picture.pixels) << box.width << (grey ? " grey" : "");
        }
}

TEST(JpegCodec, DamagedOrMissingPicturesComeBackAsErrors)
{
    TempTree tree;
    const TestJpeg whole = TestJpeg::make(40, 30);
    TestJpeg cut = whole;
    cut.truncateTo(whole.bytes().size() - 40);
    std::vector<NamedBytes> cases = unreadableHeaders();
    cases.push_back({"cut in the picture data", cut.bytes()});
    const TestJpeg progressive = TestJpeg::make(40, 30, true);
    cases.push_back({"progressive, cut in its last scan",
                     TestJpeg(progressive).truncateTo(progressive.bytes().size() - 20).bytes()});
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(picture::DecodeJpeg(c.bytes, 1, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        error.clear();
        EXPECT_FALSE(picture::DecodeJpegFile(tree.write(QStringLiteral("x.jpg"), c.bytes), 1, &error))
            << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
    QString error;
    EXPECT_FALSE(picture::DecodeJpegFile(tree.path(QStringLiteral("missing.jpg")), 1, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(picture::DecodeJpegFile(tree.write(QStringLiteral("good.jpg"), whole.bytes()), 2, &error));
}

TEST(JpegCodec, EncodedPicturesDecodeToTheSameSizeAndColours)
{
    for (int channels : {1, 3}) {
        picture::Image flat(24, 10, channels);
        std::fill(flat.pixels.begin(), flat.pixels.end(), std::uint8_t(90));
        QString error;
        const auto bytes = picture::EncodeJpeg(flat, 95, &error);
        ASSERT_TRUE(bytes) << error.toStdString();
        const auto back = picture::DecodeJpeg(*bytes, 1, &error);
        ASSERT_TRUE(back) << error.toStdString();
        EXPECT_EQ(back->width, 24);
        EXPECT_EQ(back->height, 10);
        EXPECT_EQ(back->channels, channels);
        for (std::uint8_t sample : back->pixels)
            ASSERT_NEAR(sample, 90, 2) << channels;
    }
}

namespace {
struct UprightScaleCase {
    const char* name;
    int orientation;
    QSize covering;
    QSize decoded;  // upright
    friend void PrintTo(const UprightScaleCase& c, std::ostream* os) { *os << c.name; }
};

class UprightDecode : public ::testing::TestWithParam<UprightScaleCase> {};

// An 800 x 200 picture: the decoder's scale is chosen by the size as seen, so a picture on its
// side still covers a tall box, and one as stored a wide box.
TEST_P(UprightDecode, ShrinksAsFarAsTheUprightPictureStillCoversTheBox)
{
    const UprightScaleCase& c = GetParam();
    TempTree tree;
    testsupport::TestJpeg stored = testsupport::TestJpeg::make(800, 200);
    if (c.orientation != 1)
        stored.withOrientation(c.orientation);
    const QString path = tree.write(QStringLiteral("p.jpg"), stored.bytes());
    QString error;
    const std::optional<picture::Image> image = picture::DecodeUprightJpegFileCovering(
        path, {c.covering.width(), c.covering.height()}, &error);
    ASSERT_TRUE(image) << error.toStdString();
    EXPECT_EQ(QSize(image->width, image->height), c.decoded);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UprightDecode,
    ::testing::Values(UprightScaleCase{"AsStored", 1, {200, 50}, {200, 50}},
                      UprightScaleCase{"OnItsSideTallBox", 6, {100, 400}, {100, 400}},
                      UprightScaleCase{"OnItsSideWideBox", 8, {200, 50}, {200, 800}},
                      UprightScaleCase{"FullSize", 6, {0, 0}, {200, 800}}));
}  // namespace

namespace {
struct OrientationCase {
    const char* name;
    QByteArray bytes;
    int orientation;
};

void PrintTo(const OrientationCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<OrientationCase> orientationCases()
{
    const TestJpeg plain = TestJpeg::make(40, 30);
    const QByteArray xmp("http://ns.adobe.com/xap/1.0/\0<x/>", 34);
    const QByteArray cutExif = TestJpeg::orientationBlock(6).left(20);
    const QByteArray turned = ExifBlock({{0x0112, 3, 1, 6}});
    const ExifEntry make{0x010F, 2, 6, 0};
    QByteArray ifdBehindTheBlock = turned;
    ifdBehindTheBlock[10] = char(turned.size() + 4);  // IFD0's offset, little-endian
    // withSegment puts each block before those already there: the last call comes first.
    return {
        {"no Exif block", plain.bytes(), 1},
        {"one Exif block", TestJpeg(plain).withOrientation(6).bytes(), 6},
        {"another APP1 block before the Exif block",
         TestJpeg(plain).withOrientation(8).withSegment(0xE1, xmp).bytes(), 8},
        {"a second Exif block is not read",
         TestJpeg(plain).withOrientation(6).withOrientation(1).bytes(), 1},
        {"a damaged first Exif block means as stored, whatever follows",
         TestJpeg(plain).withOrientation(6).withSegment(0xE1, cutExif).bytes(), 1},
        {"an Exif block in APP2 is no Exif block",
         TestJpeg(plain).withSegment(0xE2, TestJpeg::orientationBlock(6)).bytes(), 1},
        {"an Exif block after the first scan is not read",
         TestJpeg(plain).withSegment(0xE1, TestJpeg::orientationBlock(6), true).bytes(), 1},
        // Only the first Exif block's header and IFD0 are read, the rest skipped: the rule stays.
        {"an orientation entry ending where the Exif block ends counts",
         TestJpeg(plain).withSegment(0xE1, turned.left(ExifEntriesEnd(1))).bytes(), 6},
        {"an orientation entry cut by the Exif block's end does not count, though the file goes on",
         TestJpeg(plain).withSegment(0xE1, turned.left(ExifEntriesEnd(1) - 2)).bytes(), 1},
        {"IFD0 past the Exif block's end, inside the file",
         TestJpeg(plain).withSegment(0xE1, ifdBehindTheBlock).bytes(), 1},
        {"a big-endian Exif block",
         TestJpeg(plain).withSegment(0xE1, ExifBlock({{0x0112, 3, 1, 8}}, {.bigEndian = true})).bytes(), 8},
        {"a 60 KB Exif block with the orientation in IFD0",
         TestJpeg(plain).withSegment(0xE1, ExifBlock({make, {0x0112, 3, 1, 6}}, {.tail = 60000})).bytes(), 6},
        {"IFD0 at the end of a 60 KB Exif block",
         TestJpeg(plain).withSegment(0xE1, ExifBlock({{0x0112, 3, 1, 5}}, {.gap = 60000})).bytes(), 5},
        {"a 60 KB block before the Exif block",
         TestJpeg(plain).withOrientation(3).withSegment(0xE1, xmp + QByteArray(60000, ' ')).bytes(), 3},
        {"the orientation in a later APP1 block than the first Exif block",
         TestJpeg(plain).withOrientation(6).withSegment(0xE1, ExifBlock({make})).bytes(), 1},
        {"a block of the Exif header alone is the first Exif block",
         TestJpeg(plain).withOrientation(6).withSegment(0xE1, QByteArray("Exif\0\0", 6)).bytes(), 1},
        {"a block shorter than the Exif header is none",
         TestJpeg(plain).withOrientation(6).withSegment(0xE1, QByteArray("Exif\0", 5)).bytes(), 6},
        {"an empty APP1 block is none",
         TestJpeg(plain).withOrientation(6).withSegment(0xE1, QByteArray()).bytes(), 6},
    };
}

class OrientationRule : public testing::TestWithParam<OrientationCase> {};
}  // namespace

// The header read (page facts) and the decode (thumbnails) read the orientation by one rule.
TEST_P(OrientationRule, HeaderAndDecodeAgree)
{
    const OrientationCase& c = GetParam();
    TempTree tree;
    const QString path = tree.write(QStringLiteral("o.jpg"), c.bytes);
    const auto header = ReadPictureDimensions(path);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->orientation, c.orientation);
    QString error;
    const auto decoded = picture::DecodeForBox(c.bytes, {20, 20}, false, &error);
    ASSERT_TRUE(decoded) << error.toStdString();
    EXPECT_EQ(decoded->orientation, c.orientation);
    picture::DecodedJpeg fromFile;
    ASSERT_TRUE(picture::DecodeFileForBox(path, {20, 20}, false, fromFile, &error));
    EXPECT_EQ(fromFile.orientation, c.orientation);
}

INSTANTIATE_TEST_SUITE_P(PictureHeader, OrientationRule, testing::ValuesIn(orientationCases()));

TEST(PictureHeader, TheUprightSizeSwapsSidesForOrientationsFiveToEight)
{
    TempTree tree;
    for (int orientation = 1; orientation <= 8; ++orientation) {
        const QString path =
            tree.write(QStringLiteral("o.jpg"), TestJpeg::make(40, 30).withOrientation(orientation).bytes());
        const auto header = ReadPictureDimensions(path);
        ASSERT_TRUE(header) << orientation;
        EXPECT_EQ(header->width, 40) << "stored, " << orientation;
        EXPECT_EQ(header->height, 30) << "stored, " << orientation;
        const picture::Size expected = orientation >= 5 ? picture::Size{30, 40} : picture::Size{40, 30};
        EXPECT_EQ(header->upright(), expected) << orientation;
    }
}
