// The picture library's size rules and Exif reading, each checked on its own.
#include "picture/ExifOrientation.h"
#include "picture/Geometry.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <initializer_list>
#include <vector>

using namespace picture;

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
struct Entry {
    quint16 tag, type;
    quint32 count;
    quint16 value;
};

// An APP1 payload with these IFD0 entries, in either byte order.
QByteArray exif(bool bigEndian, std::initializer_list<Entry> entries)
{
    auto u16 = [&](quint16 v) {
        QByteArray two;
        two += char(bigEndian ? v >> 8 : v & 0xFF);
        two += char(bigEndian ? v & 0xFF : v >> 8);
        return two;
    };
    auto u32 = [&](quint32 v) {
        return bigEndian ? u16(quint16(v >> 16)) + u16(quint16(v)) : u16(quint16(v)) + u16(quint16(v >> 16));
    };
    QByteArray payload = QByteArray("Exif\0\0", 6) + (bigEndian ? "MM" : "II") + u16(42) + u32(8)
        + u16(quint16(entries.size()));
    for (const Entry& e : entries)
        payload += u16(e.tag) + u16(e.type) + u32(e.count) + u16(e.value) + u16(0);
    return payload + u32(0);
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
