#include "windows/PreviewCodec.h"

namespace windows {

PreviewCodec jpegPreviewCodec()
{
    return {[](const QImage&, int, QString*) { return std::optional<QByteArray>(); },
            [](const QByteArray&, QString*) { return std::optional<QImage>(); }};
}

}  // namespace windows
