#include "windows/PictureLoading.h"

#include "picture/JpegCodec.h"
#include "windows/PictureImage.h"

namespace windows {

std::optional<QImage> LoadPicture(const QString& path, int denominator)
{
    QString error;
    const std::optional<picture::Image> image = picture::DecodeJpegFile(path, denominator, &error);
    if (!image)
        return std::nullopt;
    QImage converted = ToQImage(*image);
    if (converted.isNull())  // no memory for the copy: as a picture that cannot be loaded
        return std::nullopt;
    return converted;
}

}  // namespace windows
