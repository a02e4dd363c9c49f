/*
 * Builds the preview codec from two lambdas. One converts the sample to 24-bit RGB rows and
 * encodes them at the chosen quality. The other decodes the bytes at full scale (denominator 1)
 * and converts them back to a QImage.
 */
#include "windows/PreviewCodec.h"

#include "picture/JpegCodec.h"
#include "windows/PictureImage.h"

#include <cstring>

namespace windows {
namespace {
// The sample as 24-bit colour samples, row by row.
picture::Image rgbSamples(const QImage& sample)
{
    const QImage rgb = sample.convertToFormat(QImage::Format_RGB888);
    picture::Image image(rgb.width(), rgb.height(), 3);
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(image.row(y), rgb.constScanLine(y), std::size_t(rgb.width()) * 3);
    return image;
}
}  // namespace

PreviewCodec jpegPreviewCodec()
{
    return {[](const QImage& sample, int quality, QString* error) {
                return picture::EncodeJpeg(rgbSamples(sample), quality, error);
            },
            [](const QByteArray& jpeg, QString* error) -> std::optional<QImage> {
                const std::optional<picture::Image> decoded = picture::DecodeJpeg(jpeg, 1, error);
                if (!decoded)
                    return std::nullopt;
                return ToQImage(*decoded);
            }};
}

}  // namespace windows
