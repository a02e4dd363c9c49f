#pragma once
// Turning a decoded picture the way its Exif orientation says it is to be seen. The one rule
// for the thumbnailer and every display of a picture in the windows.
#include "picture/Geometry.h"
#include "picture/Image.h"

namespace picture {

// Into `out` (not `stored`): the picture as it is to be seen for an Exif orientation 2..8
// (5..8 swap width and height); any other orientation copies it as stored.
void Orient(const Image& stored, int orientation, Image& out);

// Whether an orientation turns the picture on its side (5..8): width and height trade places.
bool SwapsSides(int orientation);

// The size as seen of a picture stored `stored` with this orientation.
Size UprightSize(Size stored, int orientation);

}  // namespace picture
