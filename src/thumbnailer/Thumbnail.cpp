#include "thumbnailer/Thumbnail.h"

#include "picture/JpegCodec.h"
#include "thumbnailer/PictureOps.h"

#include <cmath>
#include <new>

namespace thumbnailer {
namespace {
// The background as samples of the thumbnail: R, G, B, or its grey value.
void backgroundSamples(quint32 colorRef, bool greyscale, std::uint8_t (&samples)[3])
{
    const int red = colorRef & 0xFF;
    const int green = (colorRef >> 8) & 0xFF;
    const int blue = (colorRef >> 16) & 0xFF;
    if (greyscale) {
        // The weights the decoder uses for grey, so picture and border match.
        samples[0] = static_cast<std::uint8_t>(std::lround(0.299 * red + 0.587 * green + 0.114 * blue));
        return;
    }
    samples[0] = static_cast<std::uint8_t>(red);
    samples[1] = static_cast<std::uint8_t>(green);
    samples[2] = static_cast<std::uint8_t>(blue);
}
}  // namespace

std::optional<QByteArray> MakeThumbnail(const QByteArray& picture, const ThumbnailFormat& format,
                                        QString* error)
{
    const picture::Size box{format.width, format.height};
    try {
        std::optional<picture::DecodedJpeg> decoded = picture::DecodeForBox(picture, box, format.greyscale, error);
        if (!decoded)
            return std::nullopt;
        const Image scaled = Resize(decoded->picture, decoded->fitted.width, decoded->fitted.height);
        decoded->picture = Image();  // the largest buffer, no longer needed
        const Image upright = Orient(scaled, decoded->orientation);
        std::uint8_t background[3] = {0, 0, 0};
        backgroundSamples(format.background, format.greyscale, background);
        return picture::EncodeJpeg(Compose(upright, box.width, box.height, background), format.quality, error);
    } catch (const std::bad_alloc&) {
        if (error)
            *error = QStringLiteral("out of memory");
        return std::nullopt;
    }
}

}  // namespace thumbnailer
