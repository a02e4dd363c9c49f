#include "windows/PictureLoading.h"

namespace windows {

std::optional<QImage> LoadFullPicture(const QString& path)
{
    Q_UNUSED(path);
    return std::nullopt;
}

}  // namespace windows
