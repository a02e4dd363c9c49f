#include "windows/PicturePreview.h"

#include "windows/PictureLoading.h"

#include <QLabel>
#include <QPixmap>

namespace windows {

bool ShowPreview(QLabel* box, const QString& path)
{
    // Large pictures are shrunk by the decoder, never below the box.
    const std::optional<QImage> image = LoadPictureCovering(path, box->size());
    if (!image)
        return false;
    box->setPixmap(QPixmap::fromImage(
        image->scaled(box->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    return true;
}

}  // namespace windows
