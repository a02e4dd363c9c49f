/*
 * Scales and frames pictures with a separable triangle filter in 14-bit fixed point. makeTaps
 * turns a source and target length into weights for each output. resizeRows applies them along
 * each row and resizeColumns down the columns. Resize runs one pass or both, the second through a
 * caller-owned scratch image. Compose fills a canvas with a background colour and centres a
 * picture on it, clipping where the picture is larger.
 */
#include "thumbnailer/PictureOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace thumbnailer {
namespace {
// Weights are fractions of 2^14 = 16384; the largest sum, 255*16384, fits an int32 about 500 times
// over.
constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;

// For every output position along one axis: the first source index and the fixed-point weights
// of the source samples that make it. The weights of one output sum to exactly kWeightOne.
struct Taps {
    int size = 0;  // room for weights per output (the same for all, zero-padded)
    std::vector<int> first;
    std::vector<int> count;  // weights in use from `first` on: none of them is zero at either end
    std::vector<std::int32_t> weights;
};

Taps makeTaps(int sourceLength, int targetLength)
{
    // Source pixels per output pixel: going from 1000 to 250 gives 4.
    const double step = double(sourceLength) / targetLength;
    // When shrinking, the triangle widens with the step so that every source pixel counts; when
    // enlarging, it stays one pixel wide, which is plain linear interpolation.
    const double radius = std::max(1.0, step);  // triangle half-width in source pixels
    Taps taps;
    // Enough taps for the whole span of the triangle: step 4 gives radius 4 and 9 taps, and any
    // enlargement gives 3.
    taps.size = static_cast<int>(std::ceil(radius)) * 2 + 1;
    taps.first.resize(static_cast<size_t>(targetLength));
    taps.count.resize(static_cast<size_t>(targetLength));
    taps.weights.assign(static_cast<size_t>(targetLength) * taps.size, 0);
    std::vector<double> raw(static_cast<size_t>(taps.size));
    for (int out = 0; out < targetLength; ++out) {
        // Output pixel centres in source coordinates; output 0 at step 4 sits at 1.5.
        const double centre = (out + 0.5) * step - 0.5;
        // The first index inside the triangle: for centre 1.5 and radius 4, floor(-2.5)+1 = -2,
        // clamped to 0.
        int lo = static_cast<int>(std::floor(centre - radius)) + 1;
        lo = std::clamp(lo, 0, std::max(0, sourceLength - 1));
        double sum = 0;
        for (int k = 0; k < taps.size; ++k) {
            const int index = lo + k;
            // Indexes past the end weigh nothing. The weights are divided by their sum below, so a
            // triangle cut off at an edge still sums to one.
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
            // Rounding each weight to fixed point can leave the total slightly off kWeightOne.
            w[k] = static_cast<std::int32_t>(std::lround(raw[static_cast<size_t>(k)] / sum * kWeightOne));
            total += w[k];
            if (w[k] > w[biggest])
                biggest = k;
        }
        w[biggest] += kWeightOne - total;  // rounding rest, so flat areas stay exactly flat
        // Zero weights at the ends cost work and add nothing: start at the first that counts.
        int from = 0, to = taps.size;
        // Both loops stop, because the weights sum to kWeightOne and so at least one is nonzero.
        while (w[from] == 0)
            ++from;
        while (w[to - 1] == 0)
            --to;
        // The used weights are moved to the start of this output's slot, and the rest of the slot
        // is zeroed.
        std::copy(w + from, w + to, w);
        std::fill(w + (to - from), w + taps.size, 0);
        taps.first[static_cast<size_t>(out)] = lo + from;
        taps.count[static_cast<size_t>(out)] = to - from;
    }
    return taps;
}

inline std::uint8_t toSample(std::int32_t accumulated)
{
    // Rounds to the nearest sample: a sum of 128.5*16384 becomes 129.
    const std::int32_t value = (accumulated + kWeightOne / 2) >> kWeightBits;
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

// One row of RGB or grey samples scaled to its new width. The sums stay in registers.
void resizeRgbRow(const std::uint8_t* in, std::uint8_t* dst, int width, const Taps& taps)
{
    for (int x = 0; x < width; ++x) {
        const std::int32_t* w = &taps.weights[static_cast<size_t>(x) * taps.size];
        // Interleaved RGB: the source pointer moves three bytes per tap.
        const std::uint8_t* p = in + taps.first[static_cast<size_t>(x)] * 3;
        const int count = taps.count[static_cast<size_t>(x)];
        std::int32_t r = 0, g = 0, b = 0;
        for (int k = 0; k < count; ++k, p += 3) {
            r += w[k] * p[0];
            g += w[k] * p[1];
            b += w[k] * p[2];
        }
        dst[x * 3] = toSample(r);
        dst[x * 3 + 1] = toSample(g);
        dst[x * 3 + 2] = toSample(b);
    }
}

void resizeGreyRow(const std::uint8_t* in, std::uint8_t* dst, int width, const Taps& taps)
{
    for (int x = 0; x < width; ++x) {
        const std::int32_t* w = &taps.weights[static_cast<size_t>(x) * taps.size];
        const std::uint8_t* p = in + taps.first[static_cast<size_t>(x)];
        const int count = taps.count[static_cast<size_t>(x)];
        std::int32_t v = 0;
        for (int k = 0; k < count; ++k)
            v += w[k] * p[k];
        dst[x] = toSample(v);
    }
}

void resizeRows(const Image& source, int width, Image& out)
{
    const Taps taps = makeTaps(source.width, width);
    out.reshape(width, source.height, source.channels);
    for (int y = 0; y < source.height; ++y) {
        // Three channels take the RGB path; any other count is read as one grey sample per pixel.
        if (source.channels == 3)
            resizeRgbRow(source.row(y), out.row(y), width, taps);
        else
            resizeGreyRow(source.row(y), out.row(y), width, taps);
    }
}

void resizeColumns(const Image& source, int height, Image& out)
{
    const Taps taps = makeTaps(source.height, height);
    const int rowLength = source.width * source.channels;
    out.reshape(source.width, height, source.channels);
    // The column pass adds whole source rows into one accumulator row for each output row.
    std::vector<std::int32_t> acc(static_cast<size_t>(rowLength));
    for (int y = 0; y < height; ++y) {
        const std::int32_t* w = &taps.weights[static_cast<size_t>(y) * taps.size];
        const int first = taps.first[static_cast<size_t>(y)];
        const int count = taps.count[static_cast<size_t>(y)];
        std::fill(acc.begin(), acc.end(), 0);
        for (int k = 0; k < count; ++k) {
            const std::uint8_t* in = source.row(first + k);
            for (int i = 0; i < rowLength; ++i)
                acc[static_cast<size_t>(i)] += w[k] * in[i];
        }
        std::uint8_t* dst = out.row(y);
        for (int i = 0; i < rowLength; ++i)
            dst[i] = toSample(acc[static_cast<size_t>(i)]);
    }
}
}  // namespace

void Resize(const Image& source, int width, int height, Image& out, Image& between)
{
    // Same size: a plain copy, with no filtering.
    if (source.width == width && source.height == height) {
        out.reshape(width, height, source.channels);
        std::copy(source.pixels.begin(), source.pixels.end(), out.pixels.begin());
    } else if (source.width == width) {
        resizeColumns(source, height, out);
    } else if (source.height == height) {
        resizeRows(source, width, out);
    } else {
        // Rows first: the column pass then works on the narrower picture.
        resizeRows(source, width, between);
        resizeColumns(between, height, out);
    }
}

Image Resize(const Image& source, int width, int height)
{
    Image out, between;
    // A fresh scratch image for each call; the other overload lets a caller reuse both buffers.
    Resize(source, width, height, out, between);
    return out;
}

void Compose(const Image& picture, int width, int height, const std::uint8_t* background, Image& out)
{
    // background holds one sample for each channel of the picture.
    const int c = picture.channels;
    out.reshape(width, height, c);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* dst = out.row(y);
        for (int x = 0; x < width; ++x)
            std::memcpy(dst + x * c, background, static_cast<size_t>(c));
    }
    // Centred. A picture wider than the canvas gets a negative offset and is clipped on both
    // sides: 110 wide into 100 gives left -5, so picture columns 5 to 104 are copied.
    const int left = (width - picture.width) / 2;
    const int top = (height - picture.height) / 2;
    for (int y = 0; y < picture.height; ++y) {
        const int ty = top + y;
        // Rows that fall outside the canvas are skipped.
        if (ty < 0 || ty >= height)
            continue;
        const int from = std::max(0, -left);
        const int to = std::min(picture.width, width - left);
        if (to > from)
            std::memcpy(out.row(ty) + (left + from) * c, picture.row(y) + from * c,
                        static_cast<size_t>(to - from) * c);
    }
}

}  // namespace thumbnailer
