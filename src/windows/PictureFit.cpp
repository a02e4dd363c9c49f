/*
 * Places pictures for the preview and the viewer. Fitting applies the shared fit rule and then
 * cuts each side to the picture's own size. The viewer box and the centring are worked out with
 * integer pixels.
 */
#include "windows/PictureFit.h"

#include <algorithm>

namespace windows {

std::optional<generator::VisiblePictureSize> FitWithoutEnlarging(QSize picture, QSize box)
{
    if (picture.width() <= 0 || picture.height() <= 0 || box.width() <= 0 || box.height() <= 0)
        return std::nullopt;
    generator::VisiblePictureSize size = generator::ComputeVisiblePictureSize(
        picture.width(), picture.height(), box.width(), box.height());
    // For a 200 x 100 picture, pair 2 is at most 200 x 100 whatever pair 1 gives.
    size.Width2 = std::min(size.Width1, picture.width());
    size.Height2 = std::min(size.Height1, picture.height());
    return size;
}

QSize ViewerImageBox(QSize client, int panelHeight)
{
    return {client.width(), client.height() - 2 * panelHeight - 1};
}

QPoint CentredIn(QSize image, QSize client)
{
    // With a 500-wide image in a 400-wide client, 200 - 250 = -50 is raised to 0.
    return {std::max(0, client.width() / 2 - image.width() / 2),
            std::max(0, client.height() / 2 - image.height() / 2)};
}

}  // namespace windows
