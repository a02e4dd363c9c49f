#pragma once
// The pixel size of a JPEG picture, read from its header by libjpeg (baseline and progressive
// alike) without decoding the picture. A missing, non-JPEG or damaged file gives nothing.
#include <QString>
#include <optional>

namespace generator {

struct PictureDimensions {
    int width = 0;
    int height = 0;
};

std::optional<PictureDimensions> ReadPictureDimensions(const QString& path);

}  // namespace generator
