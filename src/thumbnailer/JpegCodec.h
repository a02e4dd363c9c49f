#pragma once
// Reading and writing JPEG pictures for thumbnails with libjpeg. Our own error handler brings a
// damaged or unsupported picture back to the caller as an error text instead of ending the
// program. Calls are independent of each other, so several threads may decode at once.
#include "thumbnailer/Image.h"
#include "thumbnailer/ThumbnailGeometry.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace thumbnailer {

struct DecodedJpeg {
    Image picture;        // as stored, shrunk by the decoder where it could
    int orientation = 1;  // Exif orientation, 1..8
    Size fitted;          // the upright picture fitted into the box, in stored orientation
};

// Reads the header and the Exif orientation, fits the upright picture into the box and decodes
// at the smallest DCT scale that still covers the fitted size; grey samples when asked. A
// truncated or corrupt picture is an error, not a picture padded with grey.
std::optional<DecodedJpeg> DecodeForBox(const QByteArray& bytes, Size box, bool greyscale,
                                        QString* error);

// A baseline JPEG of the image (RGB or grey) at quality 1..100.
std::optional<QByteArray> EncodeJpeg(const Image& image, int quality, QString* error);

}  // namespace thumbnailer
