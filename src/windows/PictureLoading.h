#pragma once
// Loading a picture file for the previews, the viewer and the thumbnail list, through the
// program's one JPEG decoder (never the toolkit's own readers, so a file that only looks like a
// picture fails here as it fails everywhere else). The whole picture as it is to be seen: turned
// by its Exif orientation as the thumbnailer turns it, so its size is the upright one. Nothing
// when the file is missing, unreadable, damaged or too large to decode.
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace windows {

// At full size or shrunk by the decoder: `denominator` is its scale, 1 (full size), 2, 4 or 8.
std::optional<QImage> LoadPicture(const QString& path, int denominator = 1);

// Shrunk by the decoder as far as it can while the upright picture still covers `covering`.
std::optional<QImage> LoadPictureCovering(const QString& path, QSize covering);

}  // namespace windows
