/*
 * Works out the thumbnail's sizes. FitToBox reuses the generator's visible-size rule, and
 * DctScaleDenominator picks how far the JPEG decoder may shrink the picture.
 */
#include "thumbnailer/ThumbnailGeometry.h"

#include "generator/PageHelpers.h"

#include <algorithm>

namespace thumbnailer {

Size FitToBox(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight)
{
    // When the picture size is unknown or zero, the result fills the whole box.
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return {std::max(1, boxWidth), std::max(1, boxHeight)};
    const generator::VisiblePictureSize fitted =
        generator::ComputeVisiblePictureSize(pictureWidth, pictureHeight, boxWidth, boxHeight);
    return {std::max(1, fitted.Width1), std::max(1, fitted.Height1)};
}

int DctScaleDenominator(int pictureWidth, int pictureHeight, Size target)
{
    // The largest shrink is tried first, so the first one that fits wins. For a 4000x3000 picture
    // and a 40x30 target, 8 gives 500x375, which fits, so the result is 8.
    for (int denominator : {8, 4, 2}) {
        const int w = (pictureWidth + denominator - 1) / denominator;
        const int h = (pictureHeight + denominator - 1) / denominator;
        if (w >= target.width && h >= target.height)
            return denominator;
    }
    return 1;
}

}  // namespace thumbnailer
