#pragma once
// The windows' view of a decoded picture: a QImage with its own copy of the samples.
#include "picture/Image.h"

#include <QImage>

namespace windows {

// RGB pictures become Format_RGB888, grey ones Format_Grayscale8; an empty picture a null image.
QImage ToQImage(const picture::Image& image);

}  // namespace windows
