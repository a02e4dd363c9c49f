/*
 * Assembles a small Exif APP1 payload byte by byte in either byte order, and computes where its
 * IFD0 entries end so that a test can cut or patch the block at that offset.
 */
#include "support/ExifBlock.h"

namespace testsupport {

QByteArray ExifBlock(std::initializer_list<ExifEntry> entries, const ExifLayout& layout)
{
    const bool big = layout.bigEndian;
    // u16 and u32 write in the block's byte order: 42 (0x002A) is "2A 00" for II and "00 2A" for
    // MM.
    auto u16 = [big](quint16 v) {
        QByteArray two;
        two += char(big ? v >> 8 : v & 0xFF);
        two += char(big ? v & 0xFF : v >> 8);
        return two;
    };
    auto u32 = [&](quint32 v) {
        return big ? u16(quint16(v >> 16)) + u16(quint16(v)) : u16(quint16(v)) + u16(quint16(v >> 16));
    };
    // IFD0's offset counts from the TIFF header, which is 8 bytes long, so a gap of 4 gives an
    // offset of 12; the gap bytes are 0x55.
    QByteArray block = QByteArray("Exif\0\0", 6) + (big ? "MM" : "II") + u16(42)
        + u32(quint32(8 + layout.gap)) + QByteArray(layout.gap, '\x55')
        + u16(quint16(entries.size()));
    for (const ExifEntry& e : entries)
        block += u16(e.tag) + u16(e.type) + u32(e.count) + u16(e.value) + u16(0);
    block += u32(0);
    for (int i = 0; i < layout.tail; ++i)
        block += char(i * 31 + 7);
    return block;
}

int ExifEntriesEnd(int entryCount, const ExifLayout& layout)
{
    // The Exif prefix is 6 bytes, the TIFF header 8, then the gap, the 2-byte count and 12 bytes
    // per entry: two entries with no gap end at 40.
    return 6 + 8 + layout.gap + 2 + 12 * entryCount;
}

}  // namespace testsupport
