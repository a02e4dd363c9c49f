// Where pictures go: the thumbnail cell, the preview and the viewer boxes (pure functions).
#include "windows/PictureFit.h"
#include "windows/ThumbnailReader.h"

#include <gtest/gtest.h>
#include <vector>

using windows::CentredIn;
using windows::DrawThumbnailCell;
using windows::FitWithoutEnlarging;
using windows::ViewerImageBox;

namespace {
// One thumbnail case: the source picture size and the rectangle the picture must fill inside the
// 30 x 30 cell. Every pixel outside that rectangle must stay black.
struct CellCase {
    const char* name;
    QSize picture;
    QRect drawn;  // inside the 30 x 30 cell
    friend void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }
};

class ThumbnailCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(ThumbnailCell, FitsEnlargingAndCentresTheThumbnailInABlackCell)
{
    const CellCase& c = GetParam();
    // The size from ComputeVisiblePictureSize must equal the drawn rectangle's size. For example,
    // 640 x 480 scaled to 30 wide gives 22.5 rows, kept as 22, and 90 x 300 gives 9 x 30.
    const generator::VisiblePictureSize fitted = generator::ComputeVisiblePictureSize(
        c.picture.width(), c.picture.height(), 30, 30);
    EXPECT_EQ(QSize(fitted.Width2, fitted.Height2), c.drawn.size());
    // The source is all white with 3 bytes per pixel, so the white pixels of the cell are exactly
    // the drawn area. The pixel loop below therefore checks both its size and its place.
    const std::vector<unsigned char> white(size_t(c.picture.width()) * c.picture.height() * 3, 255);
    const QImage cell = DrawThumbnailCell(white.data(), c.picture, 3, c.drawn.size(), QSize(30, 30));
    ASSERT_EQ(cell.size(), QSize(30, 30));
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 30; ++x) {
            const QRgb expected = c.drawn.contains(x, y) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            ASSERT_EQ(cell.pixel(x, y), expected) << x << "," << y;
        }
    }
}

// Each offset comes from splitting the spare space in two. 30 x 20 leaves 10 rows, 5 above; 22
// rows leave 8, 4 above; 9 columns leave 21, with 11 of them on the left in the odd-width case.
INSTANTIATE_TEST_SUITE_P(Cases, ThumbnailCell,
                         ::testing::Values(CellCase{"Landscape", {300, 200}, {0, 5, 30, 20}},
                                           CellCase{"Portrait", {200, 300}, {5, 0, 20, 30}},
                                           CellCase{"HalfPixelToEven", {640, 480}, {0, 4, 30, 22}},
                                           CellCase{"SmallIsEnlarged", {10, 10}, {0, 0, 30, 30}},
                                           CellCase{"OddWidth", {90, 300}, {11, 0, 9, 30}}));

TEST(ThumbnailCellDrawing, TakesTheNearestPixelAtOrBeforeWithoutBlending)
{
    // Two pixels, red and blue, stretched to 4 x 2: whole columns of each, nothing mixed.
    const unsigned char pixels[] = {255, 0, 0, 0, 0, 255};
    // A 2 x 1 source with 3 channels is drawn 4 x 2 into a 4 x 2 cell. Columns 0 and 1 map back to
    // source pixel 0 and columns 2 and 3 to pixel 1.
    const QImage cell = DrawThumbnailCell(pixels, QSize(2, 1), 3, QSize(4, 2), QSize(4, 2));
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(cell.pixel(0, y), qRgb(255, 0, 0));
        EXPECT_EQ(cell.pixel(1, y), qRgb(255, 0, 0));
        EXPECT_EQ(cell.pixel(2, y), qRgb(0, 0, 255));
        EXPECT_EQ(cell.pixel(3, y), qRgb(0, 0, 255));
    }
    // Grey samples become grey pixels.
    const unsigned char grey[] = {80};
    // With one channel per pixel, the single sample is used for red, green and blue alike.
    EXPECT_EQ(DrawThumbnailCell(grey, QSize(1, 1), 1, QSize(1, 1), QSize(1, 1)).pixel(0, 0),
              qRgb(80, 80, 80));
}

// Pair 1 (Width1/Height1) is the picture fitted into the box with its aspect kept. Pair 2
// (Width2/Height2) is that size with each side cut to at most the picture's own side.
struct FitCase {
    const char* name;
    QSize picture;
    QSize box;
    QSize fitted;  // pair 1
    QSize shown;   // pair 2
    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

class FitNotEnlarging : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitNotEnlarging, FitsThenCutsEachSideToThePicture)
{
    const FitCase& c = GetParam();
    const auto size = FitWithoutEnlarging(c.picture, c.box);
    ASSERT_TRUE(size.has_value());
    EXPECT_EQ(QSize(size->Width1, size->Height1), c.fitted);
    EXPECT_EQ(QSize(size->Width2, size->Height2), c.shown);
}

// For the 1016 x 639 box, 1600 x 1200 is bound by height: 639 * 4/3 = 852. 1200 x 1600 gives 639 *
// 3/4 = 479.25, kept as 479. 3000 x 1000 is bound by width, 1000 * 1016/3000 = 338.67 shown as
// 339. 200 x 100 fits to 1016 x 508 but is shown at 200 x 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitNotEnlarging,
    ::testing::Values(
        FitCase{"PreviewLandscape", {1600, 1200}, windows::kPreviewBox, {342, 257}, {342, 257}},
        FitCase{"PreviewPortraitToEven", {200, 300}, windows::kPreviewBox, {171, 256}, {171, 256}},
        FitCase{"PreviewSmallKept", {300, 200}, windows::kPreviewBox, {386, 257}, {300, 200}},
        FitCase{"ViewerPreview", {1600, 1200}, windows::kViewerPreviewBox, {338, 254}, {338, 254}},
        FitCase{"ViewerPreviewPortrait", {1200, 1600}, windows::kViewerPreviewBox, {190, 254},
                {190, 254}},
        FitCase{"ViewerPreviewWide", {3000, 1000}, windows::kViewerPreviewBox, {395, 132},
                {395, 132}},
        FitCase{"ViewerImage", {1600, 1200}, {1016, 639}, {852, 639}, {852, 639}},
        FitCase{"ViewerImagePortrait", {1200, 1600}, {1016, 639}, {479, 639}, {479, 639}},
        FitCase{"ViewerImageWide", {3000, 1000}, {1016, 639}, {1016, 339}, {1016, 339}},
        FitCase{"ViewerImageSmall", {200, 100}, {1016, 639}, {1016, 508}, {200, 100}}));

// A zero or negative side in either the picture or the box gives an empty optional instead of a
// size.
TEST(FitNotEnlarging, APictureOrBoxWithoutAreaIsNotFitted)
{
    EXPECT_FALSE(FitWithoutEnlarging({0, 10}, {100, 100}));
    EXPECT_FALSE(FitWithoutEnlarging({10, 0}, {100, 100}));
    EXPECT_FALSE(FitWithoutEnlarging({10, 10}, {100, 0}));
    EXPECT_FALSE(FitWithoutEnlarging({10, 10}, {100, -20}));
}

// Centring splits the spare space, and in these cases a half rounds up. (1016 - 852) / 2 = 82 and
// (690 - 639) / 2 = 25.5 gives 26; (1016 - 479) / 2 = 268.5 gives 269. A picture larger than the
// client area goes to 0, 0 rather than to a negative offset.
TEST(ViewerPlacement, BoxLeavesThePanelTwiceAndCentresInTheWholeClientArea)
{
    const QSize client(1016, 690);
    EXPECT_EQ(ViewerImageBox(client, 25), QSize(1016, 639));
    EXPECT_EQ(CentredIn({852, 639}, client), QPoint(82, 26));
    EXPECT_EQ(CentredIn({479, 639}, client), QPoint(269, 26));
    EXPECT_EQ(CentredIn({1016, 339}, client), QPoint(0, 176));
    EXPECT_EQ(CentredIn({200, 100}, client), QPoint(408, 295));
    EXPECT_EQ(CentredIn({2000, 900}, client), QPoint(0, 0));
}
}  // namespace
