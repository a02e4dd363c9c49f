#pragma once
// The sizes of pictures on screen and in thumbnails: where a picture goes in a box, and how far
// the JPEG decoder may shrink it on its own (1/2, 1/4, 1/8) before a filter takes over.
namespace picture {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// The program's one fit-to-box rule: start at the box width, narrow in half-pixel steps until
// the height fits, round halves to even. Small pictures are enlarged. Both picture sides must be
// positive.
Size FitInside(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight);

// FitInside with each side at least 1; a picture without a width or height fills the box.
Size FitToBox(int pictureWidth, int pictureHeight, int boxWidth, int boxHeight);

// The largest denominator of 1, 2, 4, 8 whose scaled decode (sides rounded up, as the decoder
// does) is still at least `target` in both directions.
int DctScaleDenominator(int pictureWidth, int pictureHeight, Size target);

}  // namespace picture
