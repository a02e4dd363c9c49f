/*
 * Derives on-screen and thumbnail sizes from a picture's aspect ratio, and picks the coarsest JPEG
 * DCT scale whose decode is still large enough for a target.
 */
#include "picture/Geometry.h"

#include <algorithm>
#include <cmath>

namespace picture {

Size FitInside(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight)
{
    const double r = double(pictureWidth) / double(pictureHeight);
    double w = boxWidth;
    double h = w / r;
    // A 300 x 400 picture in a 100 x 100 box starts at height 133 and narrows until it is 75 x
    // 100.
    while (h > boxHeight) {
        w -= 0.5;
        h = w / r;
    }
    return {static_cast<int>(std::nearbyint(w)), static_cast<int>(std::nearbyint(h))};
}

Size FitToBox(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return {std::max(1, boxWidth), std::max(1, boxHeight)};
    const Size fitted = FitInside(pictureWidth, pictureHeight, boxWidth, boxHeight);
    return {std::max(1, fitted.width), std::max(1, fitted.height)};
}

int DctScaleDenominator(int pictureWidth, int pictureHeight, Size target)
{
    for (int denominator : {8, 4, 2}) {
        // Sides round up, so 1001 pixels at 1/8 give 126.
        const int w = (pictureWidth + denominator - 1) / denominator;
        const int h = (pictureHeight + denominator - 1) / denominator;
        if (w >= target.width && h >= target.height)
            return denominator;
    }
    return 1;
}

}  // namespace picture
