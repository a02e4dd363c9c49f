/*
 * Wraps the decoded samples in a QImage view, then copies that view so the result no longer refers
 * to the picture's buffer.
 */
#include "windows/PictureImage.h"

namespace windows {

QImage ToQImage(const picture::Image& image)
{
    if (image.width <= 0 || image.height <= 0 || image.pixels.empty())
        return QImage();
    const QImage::Format format =
        image.channels == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB888;
    const QImage view(image.pixels.data(), image.width, image.height,
                      static_cast<qsizetype>(image.width) * image.channels, format);
    return view.copy();
}

}  // namespace windows
