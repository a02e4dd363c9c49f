#pragma once
// Reads the orientation tag (0x0112) of a picture's Exif block, so that a picture taken with the
// camera turned comes out upright. Anything it cannot read means "as stored".
#include <cstddef>

namespace picture {

// Whether an APP1 payload is an Exif block: its data start with "Exif\0\0". Of a picture's APP1
// blocks before its first scan, the first Exif block alone gives the orientation.
bool IsExifBlock(const unsigned char* data, size_t length);

// `data` is the payload of an APP1 segment (starting with "Exif\0\0"). The TIFF header ("II" or
// "MM", 42, the offset of IFD0) leads to IFD0, whose first 0x0112 entry lying wholly inside the
// payload decides: type SHORT, count 1 and a value 1..8 give that value. Every other case (no
// such entry, a damaged or cut block, another type, count or value) gives 1. Never reads
// outside the payload.
int ExifOrientation(const unsigned char* data, size_t length);

// How many leading bytes of an APP1 payload `length` bytes long ExifOrientation reads, told from
// the first `available` of them (none at first): the TIFF header, then IFD0's entry count, then
// IFD0's entries, never more than the payload. A reader asks again with what it was told until the
// answer is no more than `available`; ExifOrientation(data, available) and IsExifBlock(data,
// available) then decide as they would on the whole payload, so the rest may be skipped unread.
size_t ExifBytesNeeded(const unsigned char* data, size_t available, size_t length);

}  // namespace picture
