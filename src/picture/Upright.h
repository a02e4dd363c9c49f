#pragma once
// Turning a decoded picture the way its Exif orientation says it is to be seen: the one turn for
// the thumbnailer and every display of a picture in the windows.
#include "picture/Image.h"

namespace picture {

// Into `out` (not `stored`): the picture as it is to be seen for an Exif orientation 2..8
// (5..8 swap width and height); any other orientation copies it as stored.
void Orient(const Image& stored, int orientation, Image& out);

}  // namespace picture
