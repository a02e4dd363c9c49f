#include "windows/PicturePreview.h"

#include "picture/Geometry.h"
#include "picture/JpegCodec.h"
#include "windows/PictureLoading.h"

#include <QLabel>
#include <QPixmap>

namespace windows {

bool ShowPreview(QLabel* box, const QString& path)
{
    const auto size = picture::ReadPictureDimensions(path);
    if (!size)
        return false;
    // Large pictures are shrunk by the decoder, never below the box.
    const int denominator = picture::DctScaleDenominator(size->width, size->height,
                                                         {box->width(), box->height()});
    const std::optional<QImage> image = LoadPicture(path, denominator);
    if (!image)
        return false;
    box->setPixmap(QPixmap::fromImage(
        image->scaled(box->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    return true;
}

}  // namespace windows
