#include "windows/PictureImage.h"

#include <gtest/gtest.h>

TEST(PictureImage, KeepsEverySampleAndTheRowLengthOfOddWidths)
{
    // 3 x 2 pixels: the rows of an RGB QImage are padded to 4 bytes, ours are not.
    for (int channels : {1, 3}) {
        picture::Image image(3, 2, channels);
        for (size_t i = 0; i < image.pixels.size(); ++i)
            image.pixels[i] = static_cast<std::uint8_t>(10 * i + 5);
        const QImage shown = windows::ToQImage(image);
        ASSERT_EQ(shown.size(), QSize(3, 2)) << channels;
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                const std::uint8_t* p = image.row(y) + x * channels;
                const QRgb expected = channels == 1 ? qRgb(p[0], p[0], p[0]) : qRgb(p[0], p[1], p[2]);
                EXPECT_EQ(shown.pixel(x, y), expected) << channels << " " << x << "," << y;
            }
        }
        image.pixels.assign(image.pixels.size(), 0);  // the QImage has its own copy
        EXPECT_NE(shown.pixel(2, 1), qRgb(0, 0, 0)) << channels;
    }
    EXPECT_TRUE(windows::ToQImage(picture::Image()).isNull());
}
