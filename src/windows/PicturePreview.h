#pragma once
// Previews in the small picture boxes of the sorting-list window and the picture-choice dialog:
// the picture is decoded by the program's picture library, upright by its Exif orientation,
// scaled down by the decoder where it is much larger than the box, and shown stretched to the
// box. A picture that cannot be loaded leaves the box as it was, without a message.
#include <QString>

class QLabel;

namespace windows {

// Shows the JPEG at `path` in `box`; false (box unchanged) when it cannot be loaded.
bool ShowPreview(QLabel* box, const QString& path);

}  // namespace windows
