#pragma once
// The pixel work of a thumbnail after decoding: scaling with a smooth filter and centring it on
// the background (turning it upright is the picture library's Orient).
#include "picture/Image.h"

#include <cstdint>

namespace thumbnailer {

using picture::Image;

// Scales to exactly width x height (both >= 1). Shrinking averages every source pixel under
// an output pixel (a triangle filter as wide as the step); enlarging interpolates linearly.
Image Resize(const Image& source, int width, int height);
// The same into `out`, with `between` for the picture scaled in one direction; both buffers are
// reused (Image::reshape). `out` and `between` must not be `source`.
void Resize(const Image& source, int width, int height, Image& out, Image& between);

// Into `out`: a width x height picture of the background colour with `picture` centred on it.
// `background` holds one sample per channel of the picture (R, G, B or grey).
void Compose(const Image& picture, int width, int height, const std::uint8_t* background, Image& out);

}  // namespace thumbnailer
