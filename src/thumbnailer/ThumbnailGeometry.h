#pragma once
// The sizes of a thumbnail: where the picture goes in the box, and how far the JPEG decoder may
// shrink it on its own (1/2, 1/4, 1/8) before the filter takes over.
namespace thumbnailer {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// The program's one fit-to-box rule: start at the box width, narrow in half-pixel steps until
// the height fits, round halves to even. Small pictures are enlarged. Each side is at least 1.
Size FitToBox(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight);

// The largest denominator of 1, 2, 4, 8 whose scaled decode (sides rounded up, as the decoder
// does) is still at least `target` in both directions.
int DctScaleDenominator(int pictureWidth, int pictureHeight, Size target);

}  // namespace thumbnailer
