#include "thumbnailer/PictureOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace thumbnailer {
namespace {
constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;

// For every output position along one axis: the first source index and the fixed-point weights
// of the source samples that make it. The weights of one output sum to exactly kWeightOne.
struct Taps {
    int size = 0;  // weights per output (the same for all, zero-padded)
    std::vector<int> first;
    std::vector<std::int32_t> weights;
};

Taps makeTaps(int sourceLength, int targetLength)
{
    const double step = double(sourceLength) / targetLength;
    const double radius = std::max(1.0, step);  // triangle half-width in source pixels
    Taps taps;
    taps.size = static_cast<int>(std::ceil(radius)) * 2 + 1;
    taps.first.resize(static_cast<size_t>(targetLength));
    taps.weights.assign(static_cast<size_t>(targetLength) * taps.size, 0);
    std::vector<double> raw(static_cast<size_t>(taps.size));
    for (int out = 0; out < targetLength; ++out) {
        const double centre = (out + 0.5) * step - 0.5;
        int lo = static_cast<int>(std::floor(centre - radius)) + 1;
        lo = std::clamp(lo, 0, std::max(0, sourceLength - 1));
        double sum = 0;
        for (int k = 0; k < taps.size; ++k) {
            const int index = lo + k;
            const double w = index < sourceLength
                ? std::max(0.0, 1.0 - std::abs(index - centre) / radius) : 0.0;
            raw[static_cast<size_t>(k)] = w;
            sum += w;
        }
        if (sum <= 0) {  // the centre lies outside the picture: take the nearest sample
            raw.assign(raw.size(), 0.0);
            raw[0] = 1.0;
            sum = 1.0;
        }
        std::int32_t* w = &taps.weights[static_cast<size_t>(out) * taps.size];
        std::int32_t total = 0;
        int biggest = 0;
        for (int k = 0; k < taps.size; ++k) {
            w[k] = static_cast<std::int32_t>(std::lround(raw[static_cast<size_t>(k)] / sum * kWeightOne));
            total += w[k];
            if (w[k] > w[biggest])
                biggest = k;
        }
        w[biggest] += kWeightOne - total;  // rounding rest, so flat areas stay exactly flat
        taps.first[static_cast<size_t>(out)] = lo;
    }
    return taps;
}

inline std::uint8_t toSample(std::int32_t accumulated)
{
    const std::int32_t value = (accumulated + kWeightOne / 2) >> kWeightBits;
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

Image resizeRows(const Image& source, int width)
{
    const Taps taps = makeTaps(source.width, width);
    const int c = source.channels;
    Image out(width, source.height, c);
    for (int y = 0; y < source.height; ++y) {
        const std::uint8_t* in = source.row(y);
        std::uint8_t* dst = out.row(y);
        for (int x = 0; x < width; ++x) {
            const std::int32_t* w = &taps.weights[static_cast<size_t>(x) * taps.size];
            const int first = taps.first[static_cast<size_t>(x)];
            const int count = std::min(taps.size, source.width - first);
            for (int ch = 0; ch < c; ++ch) {
                std::int32_t acc = 0;
                for (int k = 0; k < count; ++k)
                    acc += w[k] * in[(first + k) * c + ch];
                dst[x * c + ch] = toSample(acc);
            }
        }
    }
    return out;
}

Image resizeColumns(const Image& source, int height)
{
    const Taps taps = makeTaps(source.height, height);
    const int rowLength = source.width * source.channels;
    Image out(source.width, height, source.channels);
    std::vector<std::int32_t> acc(static_cast<size_t>(rowLength));
    for (int y = 0; y < height; ++y) {
        const std::int32_t* w = &taps.weights[static_cast<size_t>(y) * taps.size];
        const int first = taps.first[static_cast<size_t>(y)];
        const int count = std::min(taps.size, source.height - first);
        std::fill(acc.begin(), acc.end(), 0);
        for (int k = 0; k < count; ++k) {
            if (w[k] == 0)
                continue;
            const std::uint8_t* in = source.row(first + k);
            for (int i = 0; i < rowLength; ++i)
                acc[static_cast<size_t>(i)] += w[k] * in[i];
        }
        std::uint8_t* dst = out.row(y);
        for (int i = 0; i < rowLength; ++i)
            dst[i] = toSample(acc[static_cast<size_t>(i)]);
    }
    return out;
}
}  // namespace

Image Resize(const Image& source, int width, int height)
{
    if (source.width == width && source.height == height)
        return source;
    // Rows first: the column pass then works on the narrower picture.
    if (source.width == width)
        return resizeColumns(source, height);
    if (source.height == height)
        return resizeRows(source, width);
    return resizeColumns(resizeRows(source, width), height);
}

Image Orient(const Image& stored, int orientation)
{
    if (orientation < 2 || orientation > 8)
        return stored;
    const int w = stored.width, h = stored.height, c = stored.channels;
    const bool swaps = orientation >= 5;
    Image out(swaps ? h : w, swaps ? w : h, c);
    for (int y = 0; y < out.height; ++y) {
        std::uint8_t* dst = out.row(y);
        for (int x = 0; x < out.width; ++x) {
            int sx = x, sy = y;
            switch (orientation) {
            case 2: sx = w - 1 - x; break;
            case 3: sx = w - 1 - x; sy = h - 1 - y; break;
            case 4: sy = h - 1 - y; break;
            case 5: sx = y; sy = x; break;
            case 6: sx = y; sy = h - 1 - x; break;
            case 7: sx = w - 1 - y; sy = h - 1 - x; break;
            case 8: sx = w - 1 - y; sy = x; break;
            }
            std::memcpy(dst + x * c, stored.row(sy) + sx * c, static_cast<size_t>(c));
        }
    }
    return out;
}

Image Compose(const Image& picture, int width, int height, const std::uint8_t* background)
{
    const int c = picture.channels;
    Image out(width, height, c);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* dst = out.row(y);
        for (int x = 0; x < width; ++x)
            std::memcpy(dst + x * c, background, static_cast<size_t>(c));
    }
    const int left = (width - picture.width) / 2;
    const int top = (height - picture.height) / 2;
    for (int y = 0; y < picture.height; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= height)
            continue;
        const int from = std::max(0, -left);
        const int to = std::min(picture.width, width - left);
        if (to > from)
            std::memcpy(out.row(ty) + (left + from) * c, picture.row(y) + from * c,
                        static_cast<size_t>(to - from) * c);
    }
    return out;
}

}  // namespace thumbnailer
