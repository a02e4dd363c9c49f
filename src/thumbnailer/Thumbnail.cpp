/*
 * Turns one JPEG file into the bytes of a thumbnail. The file is decoded already shrunk toward its
 * fitted size, scaled to exactly that size, turned upright when its orientation needs it, centred
 * on the background at the box size and encoded. Every picture along the way lives in the caller's
 * workspace, so one thread's buffers are reused from call to call. A guard created first shrinks
 * any buffer that grew too large once MakeThumbnail leaves, whether it returns bytes, returns
 * nullopt or throws.
 */
#include "thumbnailer/Thumbnail.h"

#include "picture/Upright.h"
#include "thumbnailer/PictureOps.h"

#include <cmath>
#include <new>

namespace thumbnailer {
namespace {
// The background as samples of the thumbnail: R, G, B, or its grey value.
void backgroundSamples(quint32 colorRef, bool greyscale, std::uint8_t (&samples)[3])
{
    // The colour is 0x00BBGGRR, so red is the lowest byte: 0x00336699 gives red 0x99, green 0x66
    // and blue 0x33.
    const int red = colorRef & 0xFF;
    const int green = (colorRef >> 8) & 0xFF;
    const int blue = (colorRef >> 16) & 0xFF;
    if (greyscale) {
        // The weights the decoder uses for grey, so picture and border match.
        samples[0] = static_cast<std::uint8_t>(std::lround(0.299 * red + 0.587 * green + 0.114 * blue));
        // A grey thumbnail has one channel, so only samples[0] is written; for pure red it is
        // lround(76.245) = 76.
        return;
    }
    samples[0] = static_cast<std::uint8_t>(red);
    samples[1] = static_cast<std::uint8_t>(green);
    samples[2] = static_cast<std::uint8_t>(blue);
}

void giveBackLarge(picture::Image& image)
{
    // This tests capacity, not size, because a buffer that grew for one large picture keeps that
    // capacity for every smaller picture after it. Assigning a fresh Image releases it, and the
    // next picture allocates again.
    if (image.pixels.capacity() > ThumbnailWorkspace::kKeptBytes)
        image = picture::Image();
}

// Gives back what a large picture made the workspace grow to, however the thumbnail ended.
class WorkspaceTrim {
public:
    explicit WorkspaceTrim(ThumbnailWorkspace& workspace) : w_(workspace) {}
    ~WorkspaceTrim()
    {
        // Lists every Image the workspace holds, including the decoder's picture.
        for (picture::Image* image : {&w_.decoded.picture, &w_.between, &w_.scaled, &w_.upright, &w_.composed})
            giveBackLarge(*image);
    }
    WorkspaceTrim(const WorkspaceTrim&) = delete;
    WorkspaceTrim& operator=(const WorkspaceTrim&) = delete;

private:
    ThumbnailWorkspace& w_;
};
}  // namespace

std::optional<QByteArray> MakeThumbnail(const QString& picturePath, const ThumbnailFormat& format,
                                        ThumbnailWorkspace& w, QString* error)
{
    const picture::Size box{format.width, format.height};
    // This is declared before the try, so the trim runs only after EncodeJpeg has produced its
    // bytes, and also after the bad_alloc handler.
    const WorkspaceTrim trim(w);
    try {
        if (!picture::DecodeFileForBox(picturePath, box, format.greyscale, w.decoded, error))
            return std::nullopt;
        // decoded.fitted is the size the picture takes inside the box. The decoder has already
        // shrunk the picture by some power of two, so the filter only covers what is left.
        Resize(w.decoded.picture, w.decoded.fitted.width, w.decoded.fitted.height, w.scaled, w.between);
        // The pointer selects the buffer Compose reads, so that no picture is copied when no turn
        // is needed.
        const picture::Image* upright = &w.scaled;
        if (picture::TurnsPicture(w.decoded.orientation)) {
            picture::Orient(w.scaled, w.decoded.orientation, w.upright);
            upright = &w.upright;
        }
        std::uint8_t background[3] = {0, 0, 0};
        backgroundSamples(format.background, format.greyscale, background);
        Compose(*upright, box.width, box.height, background, w.composed);
        return picture::EncodeJpeg(w.composed, format.quality, error);
    } catch (const std::bad_alloc&) {
        if (error)
            *error = QStringLiteral("out of memory");
        return std::nullopt;
    }
}

}  // namespace thumbnailer
