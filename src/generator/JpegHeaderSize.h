#pragma once
// The pixel size of a JPEG picture from its header, read by libjpeg without decoding the picture
// data (baseline and progressive alike). Used where a picture is only measured: the thumbnails of
// the strip. A file that cannot be opened or whose header libjpeg refuses gives nullopt; libjpeg's
// errors come back here instead of ending the process, and its warnings are not printed.
#include <QSize>
#include <QString>

#include <optional>

namespace generator {

std::optional<QSize> ReadJpegHeaderSize(const QString& path);

}  // namespace generator
