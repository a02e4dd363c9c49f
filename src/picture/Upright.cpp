/*
 * Maps an Exif orientation to the size a picture is seen at and copies its pixels into that shape;
 * Orient fills each output pixel by looking up the stored pixel it comes from.
 */
#include "picture/Upright.h"

#include <cstring>

namespace picture {

Size UprightSize(Size stored, int orientation)
{
    const bool quarterTurn = orientation >= 5 && orientation <= 8;
    return quarterTurn ? Size{stored.height, stored.width} : stored;
}

bool TurnsPicture(int orientation)
{
    return orientation >= 2 && orientation <= 8;
}

void Orient(const Image& stored, int orientation, Image& out)
{
    const int w = stored.width, h = stored.height, c = stored.channels;
    const Size upright = UprightSize({w, h}, orientation);
    out.reshape(upright.width, upright.height, c);
    for (int y = 0; y < out.height; ++y) {
        std::uint8_t* dst = out.row(y);
        for (int x = 0; x < out.width; ++x) {
            int sx = x, sy = y;
            switch (orientation) {
            case 2: sx = w - 1 - x; break;
            case 3: sx = w - 1 - x; sy = h - 1 - y; break;
            case 4: sy = h - 1 - y; break;
            case 5: sx = y; sy = x; break;
            // Here the output width is the stored height: with w=4 and h=2, output pixel (0,0)
            // reads stored (0,1) and output (1,0) reads stored (0,0).
            case 6: sx = y; sy = h - 1 - x; break;
            case 7: sx = w - 1 - y; sy = h - 1 - x; break;
            case 8: sx = w - 1 - y; sy = x; break;
            default: break;
            }
            // Copies all c channels of one pixel at once.
            std::memcpy(dst + x * c, stored.row(sy) + sx * c, static_cast<size_t>(c));
        }
    }
}

}  // namespace picture
