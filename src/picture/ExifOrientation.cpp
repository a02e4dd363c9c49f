#include "picture/ExifOrientation.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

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
constexpr size_t kTiffHeaderSize = 8;  // byte order, 42, the offset of IFD0

struct TiffHeader {
    bool bigEndian = false;
    std::uint32_t ifd = 0;  // IFD0's offset from the TIFF header's start
};

// The TIFF header after "Exif\0\0"; nothing when the block is no Exif block or its TIFF header
// is cut, of an unknown byte order or without the 42.
std::optional<TiffHeader> readTiffHeader(const unsigned char* data, size_t length)
{
    if (!IsExifBlock(data, length) || length < sizeof kHeader + kTiffHeaderSize)
        return std::nullopt;
    const unsigned char* tiff = data + sizeof kHeader;
    TiffHeader header;
    header.bigEndian = tiff[0] == 'M' && tiff[1] == 'M';
    if (!header.bigEndian && !(tiff[0] == 'I' && tiff[1] == 'I'))
        return std::nullopt;
    const TiffReader reader(tiff, kTiffHeaderSize, header.bigEndian);
    std::uint16_t magic = 0;
    if (!reader.u16(2, magic) || magic != 42 || !reader.u32(4, header.ifd))
        return std::nullopt;
    return header;
}
}  // namespace

bool IsExifBlock(const unsigned char* data, size_t length)
{
    return data && length >= sizeof kHeader && std::memcmp(data, kHeader, sizeof kHeader) == 0;
}

size_t ExifBytesNeeded(const unsigned char* data, size_t available, size_t length)
{
    const size_t header = std::min(length, sizeof kHeader + kTiffHeaderSize);
    if (available < header)
        return header;
    // Whatever ExifOrientation refuses from the TIFF header alone needs no more bytes.
    const std::optional<TiffHeader> tiff = readTiffHeader(data, std::min(available, length));
    if (!tiff)
        return header;
    const size_t tiffLength = length - sizeof kHeader;
    if (tiff->ifd > tiffLength || tiffLength - tiff->ifd < 2)
        return header;  // no entry count inside the block: as stored
    const size_t entries = sizeof kHeader + size_t(tiff->ifd) + 2;
    if (available < entries)
        return entries;
    std::uint16_t count = 0;
    TiffReader(data + sizeof kHeader, available - sizeof kHeader, tiff->bigEndian).u16(tiff->ifd, count);
    return std::min(length, entries + size_t(count) * kEntrySize);
}

int ExifOrientation(const unsigned char* data, size_t length)
{
    const std::optional<TiffHeader> header = readTiffHeader(data, length);
    if (!header)
        return 1;
    const size_t tiffLength = length - sizeof kHeader;
    const TiffReader reader(data + sizeof kHeader, tiffLength, header->bigEndian);
    const std::uint32_t ifd = header->ifd;
    std::uint16_t entries = 0;
    if (!reader.u16(ifd, entries))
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
