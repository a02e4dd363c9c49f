#pragma once
// A picture in memory: rows of 8-bit samples, 3 per pixel (RGB)
// or 1 (grey), no padding between rows.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace picture {

struct Image {
    int width = 0;
    int height = 0;
    int channels = 3;
    std::vector<std::uint8_t> pixels;

    Image() = default;
    Image(int w, int h, int c)
        : width(w), height(h), channels(c), pixels(static_cast<std::size_t>(w) * h * c) {}

    // A new size for the same buffer: it grows when needed and never shrinks, and the samples are
    // left as they were, to be overwritten. Lets a loop reuse one image for many pictures.
    void reshape(int w, int h, int c)
    {
        const std::size_t size = static_cast<std::size_t>(w) * h * c;
        if (size > pixels.capacity())
            pixels.clear();  // nothing to copy into the new buffer
        pixels.resize(size);
        width = w;
        height = h;
        channels = c;
    }

    std::uint8_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width * channels; }
    const std::uint8_t* row(int y) const
    {
        return pixels.data() + static_cast<std::size_t>(y) * width * channels;
    }
};

}  // namespace picture
