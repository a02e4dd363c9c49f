/*
 * Both loaders pass the path to the JPEG library's upright decoders and convert the decoded
 * picture to a QImage. The library's error text is dropped, so callers see only an empty result.
 */
#include "windows/PictureLoading.h"

#include "picture/JpegCodec.h"
#include "windows/PictureImage.h"

namespace windows {
namespace {
std::optional<QImage> toQImage(const std::optional<picture::Image>& image)
{
    if (!image)
        return std::nullopt;
    // ToQImage also returns a null image for a picture without area or samples, which gives
    // nothing as well.
    QImage converted = ToQImage(*image);
    if (converted.isNull())  // no memory for the copy: as a picture that cannot be loaded
        return std::nullopt;
    return converted;
}
}  // namespace

std::optional<QImage> LoadPicture(const QString& path, int denominator)
{
    QString error;
    return toQImage(picture::DecodeUprightJpegFile(path, denominator, &error));
}

std::optional<QImage> LoadPictureCovering(const QString& path, QSize covering)
{
    QString error;
    return toQImage(picture::DecodeUprightJpegFileCovering(
        path, {covering.width(), covering.height()}, &error));
}

}  // namespace windows
