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

    std::uint8_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width * channels; }
    const std::uint8_t* row(int y) const
    {
        return pixels.data() + static_cast<std::size_t>(y) * width * channels;
    }
};

}  // namespace picture
