#include "windows/PicturePreview.h"

#include <QLabel>

namespace windows {

bool ShowPreview(QLabel* box, const QString& path)
{
    // Decoding arrives with the picture library; until then no picture can be loaded.
    (void)box;
    (void)path;
    return false;
}

}  // namespace windows
