#pragma once
// Turning a picture the way its Exif orientation says it is to be seen: the one turn for the
// thumbnailer, the page facts, the strip and every display of a picture in the windows, for its
// size as for its pixels.
#include "picture/Geometry.h"
#include "picture/Image.h"

namespace picture {

// The size a picture of `stored` size is seen at: orientations 5..8 turn it by a quarter and
// swap width and height; 1..4 and any value outside 1..8 keep it.
Size UprightSize(Size stored, int orientation);

// The size as stored of a picture seen at `upright`: a quarter turn's swap undoes itself.
inline Size StoredSize(Size upright, int orientation)
{
    return UprightSize(upright, orientation);
}

// Whether Orient changes the picture at all: orientations 2..8 mirror or turn it.
bool TurnsPicture(int orientation);

// Into `out` (not `stored`): the picture as it is to be seen for an Exif orientation 2..8;
// any other orientation copies it as stored.
void Orient(const Image& stored, int orientation, Image& out);

}  // namespace picture
