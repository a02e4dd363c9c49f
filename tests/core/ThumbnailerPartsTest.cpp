// The thumbnailer's parts that decide sizes, orientation and what the options file says,
// called in-process so each rule can be checked on its own.
#include "thumbnailer/ExifOrientation.h"
#include "thumbnailer/PictureOps.h"
#include "thumbnailer/ThumbnailGeometry.h"
#include "thumbnailer/ThumbnailerSettings.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

using namespace thumbnailer;

TEST(ThumbnailGeometry, FitToBoxNarrowsInHalfPixelsAndRoundsHalvesToEven)
{
    struct Case { int w, h, boxW, boxH; Size fitted; };
    // In the 120x160 case the height limits the fit: scaling by 30/160 makes the width 120 * 30 /
    // 160 = 22.5, which rounds to the even 22.
    const Case cases[] = {
        {1600, 1200, 320, 240, {320, 240}},
        {1200, 1600, 320, 240, {180, 240}},
        {50, 25, 400, 400, {400, 200}},   // enlarged
        {100, 100, 320, 240, {240, 240}},
        {300, 200, 100, 100, {100, 67}},
        {8, 1, 100, 100, {100, 12}},      // 12.5 goes to the even 12
        {120, 160, 40, 30, {22, 30}},     // 22.5 goes to the even 22
        {1000, 1, 100, 100, {100, 1}},    // 0.1 would vanish: a thumbnail keeps one row
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitToBox(c.w, c.h, c.boxW, c.boxH), c.fitted) << c.w << "x" << c.h;
}

// The denominator is the largest that still leaves the picture at least the fitted size on both
// sides: 2000 / 8 = 250 is narrower than 320, while 2000 / 4 = 500 is not, so the answer is 4.
TEST(ThumbnailGeometry, DecoderShrinksAsFarAsTheFittedSizeAllows)
{
    struct Case { int w, h; Size target; int denominator; };
    const Case cases[] = {
        {4000, 3000, {320, 240}, 8},  // 500 x 375
        {2560, 1920, {320, 240}, 8},  // exactly the target
        {2000, 1500, {320, 240}, 4},  // 1/8 would be 250 wide
        {639, 480, {320, 240}, 2},    // 319.5 rounds up to 320
        {638, 480, {320, 240}, 1},    // 319 is too narrow
        {50, 25, {400, 200}, 1},      // enlarging
        {3000, 4000, {180, 240}, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DctScaleDenominator(c.w, c.h, c.target), c.denominator) << c.w << "x" << c.h;
}

namespace {
// An APP1 payload with one IFD entry, in either byte order.
QByteArray exif(bool bigEndian, quint16 tag, quint16 type, quint32 count, quint16 value)
{
    // Writes a 16-bit value in the payload's byte order: 0x0112 becomes bytes 01 12 in big-endian
    // order and 12 01 in little-endian order.
    auto u16 = [&](quint16 v) {
        QByteArray two;
        two += char(bigEndian ? v >> 8 : v & 0xFF);
        two += char(bigEndian ? v & 0xFF : v >> 8);
        return two;
    };
    // Writes a 32-bit value as two 16-bit halves, with the high half first only in big-endian
    // order.
    auto u32 = [&](quint32 v) {
        return bigEndian ? u16(quint16(v >> 16)) + u16(quint16(v)) : u16(quint16(v)) + u16(quint16(v >> 16));
    };
    // The 32-byte layout is a six-byte Exif header, then a TIFF header from byte 6. Offsets count
    // from there, so the IFD offset 8 puts the entry count at bytes 14 and 15 and the one entry at
    // bytes 16 to 27. A zero next-IFD offset closes the payload.
    return QByteArray("Exif\0\0", 6) + (bigEndian ? "MM" : "II") + u16(42) + u32(8) + u16(1)
        + u16(tag) + u16(type) + u32(count) + u16(value) + u16(0) + u32(0);
}

int orientationOf(const QByteArray& payload)
{
    // A copy of exactly this length, so a read past the end shows under the address sanitizer.
    std::vector<unsigned char> bytes(payload.begin(), payload.end());
    return ExifOrientation(bytes.data(), bytes.size());
}
}  // namespace

TEST(ExifOrientation, ReadsTheTagInBothByteOrders)
{
    EXPECT_EQ(orientationOf(exif(false, 0x0112, 3, 1, 6)), 6);
    EXPECT_EQ(orientationOf(exif(true, 0x0112, 3, 1, 8)), 8);
}

TEST(ExifOrientation, AnythingUnreadableMeansAsStored)
{
    const QByteArray good = exif(false, 0x0112, 3, 1, 6);
    // Byte 10 is the low byte of the little-endian IFD offset, so the offset becomes 0xF0 = 240,
    // far past the 32 bytes there are.
    QByteArray farOffset = good;
    farOffset[10] = char(0xF0);  // the first IFD far behind the end
    // Another tag is used so the one real entry gives no match, and the reader must look past it.
    QByteArray manyEntries = exif(false, 0x0110, 3, 1, 6);
    manyEntries[14] = char(0xFF);  // 0x7FFF entries announced, one (not ours) there
    manyEntries[15] = char(0x7F);
    QByteArray badOrder = good;
    // Byte 6 is the first letter of the byte-order mark, so "XI" is neither "II" nor "MM".
    badOrder[6] = 'X';
    struct Case { const char* name; QByteArray payload; };
    // good.left(20) ends four bytes into the entry, which spans bytes 16 to 27; good.left(9) ends
    // inside the 42 that follows the byte-order mark.
    const Case cases[] = {
        {"no Exif header", good.mid(6)},
        {"unknown byte order", badOrder},
        {"IFD offset past the end", farOffset},
        {"more entries than bytes", manyEntries},
        {"cut inside the entry", good.left(20)},
        {"cut inside the header", good.left(9)},
        {"value out of range", exif(false, 0x0112, 3, 1, 9)},
        {"value zero", exif(false, 0x0112, 3, 1, 0)},
        {"not a SHORT", exif(false, 0x0112, 4, 1, 6)},
        {"other tag only", exif(false, 0x0110, 3, 1, 6)},
        {"empty", QByteArray()},
    };
    // Every unreadable payload must give 1, the same answer as a picture to be shown as stored.
    for (const Case& c : cases)
        EXPECT_EQ(orientationOf(c.payload), 1) << c.name;
}

// A one-pixel checkerboard shrunk about fivefold, 64 to 13 across. Each output sample covers many
// black and white pixels, so averaging lands within 12 of 128, where picking single pixels would
// give 0 or 255.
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

TEST(PictureOps, AFlatColourStaysExactlyFlatAtAnySize)
{
    Image flat(37, 23, 3);
    for (size_t i = 0; i < flat.pixels.size(); i += 3) {
        flat.pixels[i] = 200;
        flat.pixels[i + 1] = 17;
        flat.pixels[i + 2] = 255;
    }
    // The sizes cover enlarging, shrinking to 5x3, a single pixel, and a kept width with a
    // stretched height; at each one every sample must come out exactly as it went in.
    for (Size size : {Size{100, 61}, Size{5, 3}, Size{1, 1}, Size{37, 200}}) {
        const Image out = Resize(flat, size.width, size.height);
        // Checks that the buffer holds width times height pixels of three samples each before any
        // pixel is read.
        ASSERT_EQ(out.pixels.size(), size_t(size.width) * size.height * 3);
        for (size_t i = 0; i < out.pixels.size(); i += 3)
            ASSERT_TRUE(out.pixels[i] == 200 && out.pixels[i + 1] == 17 && out.pixels[i + 2] == 255)
                << size.width << "x" << size.height << " at " << i;
    }
}

namespace {
// Writes the bytes to a file in a fresh temporary tree and reads it back; the error text is
// dropped, and only whether settings come back is checked.
std::optional<ThumbnailerSettings> readOptions(const QByteArray& bytes)
{
    testsupport::TempTree tree;
    QString error;
    return ReadThumbnailerOptions(tree.write("ztoptions.cfg", bytes), &error);
}
}  // namespace

// Values are taken by line position. In the fourth case the missing PDIR line moves every later
// line up one place, and DDIR, WIDT and HEIG come back as "thumbnails/", 40 and 30 instead of what
// was written.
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
    // The second case shows values brought into range: width 500 comes back as 320, height 0 as 1
    // and quality 101 as 100. In the third, COMP=abc ends the reading, so quality stays 70 and the
    // COLO and GREY lines after it leave 0 and false.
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ASSERT_TRUE ends the whole test at the first case that yields no settings, since the
        // checks after it would read an empty optional.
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
    // With line feeds only, the section and SDIR run together as one first line. The byte-order
    // mark puts three bytes in front of the section name.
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
