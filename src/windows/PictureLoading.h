#pragma once
// Loading a picture file for the preview and the viewer: the whole picture at full size, through
// the program's one JPEG decoder (never the toolkit's own readers, so a file that only looks
// like a picture fails here as it fails everywhere else). No Exif turning: the sizes agree with
// the header the gallery reads. Nothing when the file is missing, unreadable, damaged or too
// large to decode.
#include <QImage>
#include <QString>
#include <optional>

namespace windows {

std::optional<QImage> LoadFullPicture(const QString& path);

}  // namespace windows
