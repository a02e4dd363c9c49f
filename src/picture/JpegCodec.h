#pragma once
// Reading and writing JPEG pictures with libjpeg; nothing else in the program includes it. Our
// own error handler brings a damaged or unsupported picture back to the caller as an error text
// instead of ending the program, and stops the decode at the first sign of damage libjpeg can see
// (arithmetic-coded data may end before the picture's last row: it is decoded as libjpeg decodes
// it). A picture whose header claims more than kMaxPicturePixels is refused before anything is
// allocated for it, and so is one whose file is too short to hold picture data for the size it
// states; a decode takes the picture's memory as the decoder writes its rows. Calls are
// independent of each other, so several threads may decode at once; each decode first reserves
// its memory on the process's decode budget (DecodeBudget.h), so large ones wait for each other
// instead of running side by side.
#include "picture/Geometry.h"
#include "picture/Image.h"
#include "picture/Upright.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace picture {

// The largest picture decoded (width x height as stored): 268,435,456 pixels, 16384 x 16384 or
// any other shape of that area. Every camera and stitched panorama up to well over 100 megapixels
// fits; a larger claim is refused with "picture too large" and the claimed size.
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t(1) << 28;

struct PictureDimensions {
    int width = 0;  // as stored
    int height = 0;
    int orientation = 1;  // Exif orientation, 1..8
    // The size the picture is seen at, turned by its orientation.
    Size upright() const { return UprightSize({width, height}, orientation); }
};

// The pixel size of a JPEG picture and its Exif orientation, read from its header (baseline and
// progressive alike) without decoding the picture; the file is read only as far as the header
// goes. A missing, non-JPEG or damaged file gives nothing. The orientation is read by the same
// rule as DecodeForBox's.
std::optional<PictureDimensions> ReadPictureDimensions(const QString& path);
// The same, and the file's size in bytes through the same open file (-1 when it cannot be opened).
std::optional<PictureDimensions> ReadPictureDimensions(const QString& path, qint64* fileSize);

// The picture as stored (no Exif turn), shrunk by the decoder to 1/scaleDenominator (1, 2, 4
// or 8): grey samples for a grey picture, RGB for any other. A truncated or corrupt picture is an
// error, not a picture padded with grey. A file is read in pieces as the decoder goes.
std::optional<Image> DecodeJpeg(const QByteArray& bytes, int scaleDenominator, QString* error);
std::optional<Image> DecodeJpegFile(const QString& path, int scaleDenominator, QString* error);

// The picture as it is to be seen: decoded as DecodeJpegFile does, then turned by its Exif
// orientation (5..8 swap width and height), by the rule the thumbnailer uses.
std::optional<Image> DecodeUprightJpegFile(const QString& path, int scaleDenominator,
                                           QString* error);
// The same, shrunk by the decoder as far as it can while the picture as seen still covers
// `covering` in both directions.
std::optional<Image> DecodeUprightJpegFileCovering(const QString& path, Size covering,
                                                   QString* error);

struct DecodedJpeg {
    Image picture;        // as stored, shrunk by the decoder where it could
    int orientation = 1;  // Exif orientation, 1..8
    Size fitted;          // the upright picture fitted into the box, in stored orientation
};

// Reads the header and the Exif orientation, fits the upright picture into the box and decodes
// at the smallest DCT scale that still covers the fitted size; grey samples when asked.
std::optional<DecodedJpeg> DecodeForBox(const QByteArray& bytes, Size box, bool greyscale,
                                        QString* error);
// The same from a file, into `out`, whose picture buffer is reused when it is large enough (so a
// loop over many pictures does not ask the system for fresh memory each time). False with the
// reason in *error.
bool DecodeFileForBox(const QString& path, Size box, bool greyscale, DecodedJpeg& out,
                      QString* error);

// A baseline JPEG of the image (RGB or grey) at quality 1..100.
std::optional<QByteArray> EncodeJpeg(const Image& image, int quality, QString* error);

}  // namespace picture
