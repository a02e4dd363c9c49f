#include "picture/ExifOrientation.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace picture {
namespace {
// The TIFF block after "Exif\0\0", with bounds-checked reads in its byte order.
class TiffReader {
public:
    TiffReader(const unsigned char* data, size_t length, bool bigEndian)
        : data_(data), length_(length), bigEndian_(bigEndian) {}

    bool u16(size_t offset, std::uint16_t& value) const
    {
        if (offset > length_ || length_ - offset < 2)
            return false;
        const unsigned char* p = data_ + offset;
        value = bigEndian_ ? static_cast<std::uint16_t>(p[0] << 8 | p[1])
                           : static_cast<std::uint16_t>(p[1] << 8 | p[0]);
        return true;
    }

    bool u32(size_t offset, std::uint32_t& value) const
    {
        std::uint16_t first = 0, second = 0;
        if (!u16(offset, first) || !u16(offset + 2, second))
            return false;
        value = bigEndian_ ? (std::uint32_t(first) << 16 | second)
                           : (std::uint32_t(second) << 16 | first);
        return true;
    }

private:
    const unsigned char* data_;
    size_t length_;
    bool bigEndian_;
};

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kTypeShort = 3;
constexpr size_t kEntrySize = 12;
const unsigned char kHeader[] = {'E', 'x', 'i', 'f', 0, 0};
}  // namespace

bool IsExifBlock(const unsigned char* data, size_t length)
{
    return data && length >= sizeof kHeader && std::memcmp(data, kHeader, sizeof kHeader) == 0;
}

size_t ExifBytesNeeded(const unsigned char* data, size_t available, size_t length)
{
    constexpr size_t kTiffHeader = 8;  // byte order, 42, the offset of IFD0
    const size_t header = std::min(length, sizeof kHeader + kTiffHeader);
    if (available < header)
        return header;
    // Whatever ExifOrientation refuses from the first bytes alone needs no more of them.
    if (length < sizeof kHeader + kTiffHeader || !IsExifBlock(data, available))
        return header;
    const unsigned char* tiff = data + sizeof kHeader;
    const bool bigEndian = tiff[0] == 'M' && tiff[1] == 'M';
    if (!bigEndian && !(tiff[0] == 'I' && tiff[1] == 'I'))
        return header;
    const TiffReader reader(tiff, kTiffHeader, bigEndian);
    std::uint16_t magic = 0;
    std::uint32_t ifd = 0;
    if (!reader.u16(2, magic) || magic != 42 || !reader.u32(4, ifd))
        return header;
    const size_t tiffLength = length - sizeof kHeader;
    if (ifd > tiffLength || tiffLength - ifd < 2)
        return header;  // no entry count inside the block: as stored
    const size_t entries = sizeof kHeader + size_t(ifd) + 2;
    if (available < entries)
        return entries;
    std::uint16_t count = 0;
    TiffReader(tiff, available - sizeof kHeader, bigEndian).u16(ifd, count);
    return std::min(length, entries + size_t(count) * kEntrySize);
}

int ExifOrientation(const unsigned char* data, size_t length)
{
    if (!IsExifBlock(data, length) || length < sizeof kHeader + 8)
        return 1;
    const unsigned char* tiff = data + sizeof kHeader;
    const size_t tiffLength = length - sizeof kHeader;
    bool bigEndian = false;
    if (tiff[0] == 'M' && tiff[1] == 'M')
        bigEndian = true;
    else if (!(tiff[0] == 'I' && tiff[1] == 'I'))
        return 1;
    const TiffReader reader(tiff, tiffLength, bigEndian);
    std::uint16_t magic = 0;
    std::uint32_t ifd = 0;
    std::uint16_t entries = 0;
    if (!reader.u16(2, magic) || magic != 42 || !reader.u32(4, ifd) || !reader.u16(ifd, entries))
        return 1;
    for (std::uint32_t i = 0; i < entries; ++i) {
        const size_t entry = size_t(ifd) + 2 + size_t(i) * kEntrySize;
        // An entry cut by the end of the block does not count, nor does any after it.
        if (entry > tiffLength || tiffLength - entry < kEntrySize)
            return 1;
        std::uint16_t tag = 0, type = 0, value = 0;
        std::uint32_t count = 0;
        if (!reader.u16(entry, tag) || !reader.u16(entry + 2, type) || !reader.u32(entry + 4, count))
            return 1;
        if (tag != kOrientationTag)
            continue;
        if (type != kTypeShort || count != 1 || !reader.u16(entry + 8, value))
            return 1;
        return (value >= 1 && value <= 8) ? value : 1;
    }
    return 1;
}

}  // namespace picture
