#pragma once
// Reads the orientation tag (0x0112) of a picture's Exif block, so that a picture taken with the
// camera turned comes out upright. Anything it cannot read means "as stored".
#include <cstddef>

namespace picture {

// `data` is the payload of an APP1 segment (starting with "Exif\0\0"). Returns 1..8 as the tag
// says, or 1 when there is no valid tag. Never reads outside the payload.
int ExifOrientation(const unsigned char* data, size_t length);

}  // namespace picture
