#include "thumbnailer/ThumbnailGeometry.h"

#include <algorithm>
#include <cmath>

namespace thumbnailer {

Size FitToBox(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return {std::max(1, boxWidth), std::max(1, boxHeight)};
    const double ratio = double(pictureWidth) / pictureHeight;
    double w = boxWidth;
    double h = w / ratio;
    while (h > boxHeight) {
        w -= 0.5;
        h = w / ratio;
    }
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    return {std::max(1, static_cast<int>(std::nearbyint(w))),
            std::max(1, static_cast<int>(std::nearbyint(h)))};
}

int DctScaleDenominator(int pictureWidth, int pictureHeight, Size target)
{
    for (int denominator : {8, 4, 2}) {
        const int w = (pictureWidth + denominator - 1) / denominator;
        const int h = (pictureHeight + denominator - 1) / denominator;
        if (w >= target.width && h >= target.height)
            return denominator;
    }
    return 1;
}

}  // namespace thumbnailer
