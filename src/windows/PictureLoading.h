#pragma once
// Loading a picture file for the previews and the viewer, through the program's one JPEG decoder
// (never the toolkit's own readers, so a file that only looks like a picture fails here as it
// fails everywhere else). The whole picture, at full size or shrunk by the decoder by 1/2, 1/4
// or 1/8. No Exif turning: the sizes agree with the header the gallery reads. Nothing when the
// file is missing, unreadable, damaged or too large to decode.
#include <QImage>
#include <QString>
#include <optional>

namespace windows {

// `denominator` is the decoder's scale: 1 (full size), 2, 4 or 8.
std::optional<QImage> LoadPicture(const QString& path, int denominator = 1);

}  // namespace windows
