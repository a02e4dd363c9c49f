// The picture library's size rules and Exif reading, each checked on its own.
#include "picture/ExifOrientation.h"
#include "picture/Geometry.h"
#include "picture/Upright.h"
#include "support/CaseName.h"
#include "support/ExifBlock.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <initializer_list>
#include <ostream>
#include <vector>

using namespace picture;
using testsupport::ExifBlock;
using testsupport::ExifEntriesEnd;
using testsupport::ExifEntry;
using testsupport::ExifLayout;

TEST(ThumbnailGeometry, FitToBoxNarrowsInHalfPixelsAndRoundsHalvesToEven)
{
    struct Case { int w, h, boxW, boxH; Size fitted; };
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
QByteArray exif(bool bigEndian, std::initializer_list<ExifEntry> entries)
{
    return ExifBlock(entries, {.bigEndian = bigEndian});
}

QByteArray exif(bool bigEndian, quint16 tag, quint16 type, quint32 count, quint16 value)
{
    return exif(bigEndian, {{tag, type, count, value}});
}

int orientationOf(const QByteArray& payload)
{
    // A copy of exactly this length, so a read past the end shows under the address sanitizer.
    std::vector<unsigned char> bytes(payload.begin(), payload.end());
    return ExifOrientation(bytes.data(), bytes.size());
}
}  // namespace

TEST(ExifOrientation, ReadsTheFirstOrientationEntryInBothByteOrders)
{
    EXPECT_EQ(orientationOf(exif(false, 0x0112, 3, 1, 6)), 6);
    EXPECT_EQ(orientationOf(exif(true, 0x0112, 3, 1, 8)), 8);
    EXPECT_EQ(orientationOf(exif(true, {{0x010F, 2, 4, 0}, {0x0112, 3, 1, 5}})), 5);
    EXPECT_EQ(orientationOf(exif(false, {{0x0112, 3, 1, 7}, {0x0112, 3, 1, 2}})), 7);
}

TEST(ExifOrientation, AnythingUnreadableMeansAsStored)
{
    const QByteArray good = exif(false, 0x0112, 3, 1, 6);
    QByteArray farOffset = good;
    farOffset[10] = char(0xF0);  // the first IFD far behind the end
    QByteArray manyEntries = exif(false, 0x0110, 3, 1, 6);
    manyEntries[14] = char(0xFF);  // 0x7FFF entries announced, one (not ours) there
    manyEntries[15] = char(0x7F);
    QByteArray badOrder = good;
    badOrder[6] = 'X';
    QByteArray badMagic = good;
    badMagic[8] = 43;
    struct Case { const char* name; QByteArray payload; };
    const Case cases[] = {
        {"no Exif header", good.mid(6)},
        {"unknown byte order", badOrder},
        {"not 42 after the byte order", badMagic},
        {"IFD offset past the end", farOffset},
        {"more entries than bytes", manyEntries},
        {"cut inside the entry", good.left(20)},
        // The value is there, but the entry does not lie wholly inside the block.
        {"cut after the entry's value", good.left(6 + 8 + 2 + 10)},
        {"cut inside the header", good.left(9)},
        {"value out of range", exif(false, 0x0112, 3, 1, 9)},
        {"value zero", exif(false, 0x0112, 3, 1, 0)},
        {"not a SHORT", exif(false, 0x0112, 4, 1, 6)},
        {"count 2", exif(false, 0x0112, 3, 2, 6)},
        {"the first orientation entry is not a SHORT, the second is",
         exif(false, {{0x0112, 4, 1, 6}, {0x0112, 3, 1, 6}})},
        {"other tag only", exif(false, 0x0110, 3, 1, 6)},
        {"empty", QByteArray()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(orientationOf(c.payload), 1) << c.name;
}

namespace {
struct ExifReadCase {
    const char* name;
    QByteArray block;
    int orientation;
    size_t copied;  // the leading bytes a reader led by ExifBytesNeeded copies
};

void PrintTo(const ExifReadCase& c, std::ostream* out)
{
    *out << c.name;
}

QByteArray withIfdOffset(QByteArray block, char offset)
{
    block[10] = offset;  // little-endian: the low byte of IFD0's offset
    return block;
}

const ExifEntry kTurned = {0x0112, 3, 1, 6};
const ExifEntry kMake = {0x010F, 2, 6, 0};

std::vector<ExifReadCase> exifReadCases()
{
    const QByteArray one = ExifBlock({kTurned});
    const ExifLayout bigTen{.bigEndian = true, .tail = 42000};
    const ExifLayout farIfd{.gap = 60000};
    return {
        {"orientation first in IFD0 of a 60 KB block", ExifBlock({kTurned}, {.tail = 60000}), 6,
         size_t(ExifEntriesEnd(1))},
        {"orientation third of ten entries, big-endian, 42 KB",
         ExifBlock({kMake, {0x0110, 2, 6, 0}, {0x0112, 3, 1, 8}, {0x011A, 5, 1, 0}, {0x011B, 5, 1, 0},
                    {0x0128, 3, 1, 2}, {0x0131, 2, 6, 0}, {0x0132, 2, 20, 0}, {0x0213, 3, 1, 2},
                    {0x8769, 4, 1, 0}},
                   bigTen),
         8, size_t(ExifEntriesEnd(10, bigTen))},
        {"IFD0 at the end of a 60 KB block", ExifBlock({{0x0112, 3, 1, 5}}, farIfd), 5,
         size_t(ExifEntriesEnd(1, farIfd))},
        {"the entry ends where the block does", one.left(ExifEntriesEnd(1)), 6, size_t(ExifEntriesEnd(1))},
        {"the entry is cut by the block's end", one.left(ExifEntriesEnd(1) - 2), 1,
         size_t(ExifEntriesEnd(1) - 2)},
        {"IFD0 offset past the block's end", withIfdOffset(one, char(0xF0)), 1, 14},
        {"IFD0 offset where its entry count is cut", withIfdOffset(one, char(one.size() - 6 - 1)), 1, 14},
        {"more entries announced than the block holds",
         [] {
             QByteArray many = ExifBlock({kMake}, {.tail = 100});
             many[14] = char(0xFF);
             many[15] = char(0x7F);
             return many;
         }(),
         1, size_t(ExifEntriesEnd(1) + 4 + 100)},
        {"no Exif header", QByteArray("http://ns.adobe.com/xap/1.0/\0<x/>", 34), 1, 14},
        {"only the Exif header", QByteArray("Exif\0\0", 6), 1, 6},
        {"cut inside the TIFF header", one.left(9), 1, 9},
        {"unknown byte order", QByteArray(one).replace(6, 2, "XX"), 1, 14},
    };
}

class ExifRead : public testing::TestWithParam<ExifReadCase> {};
}  // namespace

// A reader that copies only the bytes ExifBytesNeeded asks for and skips the rest decides as if
// it had the whole block, and copies no more than the TIFF header and IFD0.
TEST_P(ExifRead, TheBytesNeededDecideAsTheWholeBlock)
{
    const ExifReadCase& c = GetParam();
    const auto length = static_cast<size_t>(c.block.size());
    std::vector<unsigned char> copy;  // exactly the bytes copied: a read past them shows
    int rounds = 0;
    for (size_t needed = ExifBytesNeeded(nullptr, 0, length); needed > copy.size();
         needed = ExifBytesNeeded(copy.data(), copy.size(), length)) {
        ASSERT_LE(needed, length);
        ASSERT_LT(++rounds, 4) << "the header, the entry count, the entries";
        copy.assign(c.block.begin(), c.block.begin() + qsizetype(needed));
    }
    EXPECT_EQ(copy.size(), c.copied);
    EXPECT_EQ(ExifOrientation(copy.data(), copy.size()), c.orientation);
    EXPECT_EQ(orientationOf(c.block), c.orientation);
    const auto* whole = reinterpret_cast<const unsigned char*>(c.block.constData());
    EXPECT_EQ(IsExifBlock(copy.data(), copy.size()), IsExifBlock(whole, length));
}

INSTANTIATE_TEST_SUITE_P(ExifOrientation, ExifRead, testing::ValuesIn(exifReadCases()),
                         testsupport::CaseName());

TEST(UprightSize, QuarterTurnsSwapTheSidesAndEveryOtherValueKeepsThem)
{
    struct Case { int orientation; Size upright; bool turnsPicture; };
    const Case cases[] = {
        {1, {40, 30}, false}, {2, {40, 30}, true}, {3, {40, 30}, true}, {4, {40, 30}, true},
        {5, {30, 40}, true},  {6, {30, 40}, true}, {7, {30, 40}, true}, {8, {30, 40}, true},
        // Values no orientation tag can give: as stored.
        {0, {40, 30}, false}, {9, {40, 30}, false}, {-6, {40, 30}, false}, {65535, {40, 30}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UprightSize({40, 30}, c.orientation), c.upright) << c.orientation;
        // Back to the size as stored by the same turn.
        EXPECT_EQ(StoredSize(c.upright, c.orientation), (Size{40, 30})) << c.orientation;
        EXPECT_EQ(TurnsPicture(c.orientation), c.turnsPicture) << c.orientation;
    }
}
