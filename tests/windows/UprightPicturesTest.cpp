// Pictures stored on their side with an Exif orientation show upright in the thumbnail list
// cell, the preview and the viewer, with the sizes of the upright picture; a damaged Exif block
// shows the picture as stored.
#include "PictureFixture.h"

#include "windows/PicturePreview.h"
#include "windows/Tshowfullpicture.h"

#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Which corners of the stored gradient (red grows right, green grows down) are seen where.
struct Corner {
    bool red, green;
};

struct UprightCase {
    const char* name;
    int orientation;   // 0: an Exif block whose TIFF header is damaged
    QSize upright;     // of the 400 x 300 stored picture
    Corner topLeft, bottomRight;
    QRect cell;        // the drawn part of the 30 x 30 list cell
    const char* previewSize;
    friend void PrintTo(const UprightCase& c, std::ostream* os) { *os << c.name; }
};

void expectCorners(const QImage& image, Corner topLeft, Corner bottomRight)
{
    ASSERT_FALSE(image.isNull());
    const QRgb tl = image.pixel(2, 2);
    const QRgb br = image.pixel(image.width() - 3, image.height() - 3);
    EXPECT_EQ(qRed(tl) > 128, topLeft.red);
    EXPECT_EQ(qGreen(tl) > 128, topLeft.green);
    EXPECT_EQ(qRed(br) > 128, bottomRight.red);
    EXPECT_EQ(qGreen(br) > 128, bottomRight.green);
}

class UprightPicture : public PictureFixture, public ::testing::WithParamInterface<UprightCase> {
protected:
    void SetUp() override
    {
        PictureFixture::SetUp();
        const UprightCase& c = GetParam();
        testsupport::TestJpeg stored = testsupport::TestJpeg::make(400, 300);
        if (c.orientation > 0) {
            stored.withOrientation(c.orientation);
        } else {
            stored.withOrientation(6);
            stored.setByte(12, 'X');  // "II" of the TIFF header: the block is not read
        }
        path_ = tree.write(QStringLiteral("pics/p.jpg"), stored.bytes());
        startIn(QStringLiteral("pics"));
    }
    QString path_;
};

TEST_P(UprightPicture, FillsTheListCellUpright)
{
    const UprightCase& c = GetParam();
    ASSERT_EQ(form->ListView1->count(), 1);
    ASSERT_EQ(form->ImageList1.size(), 1);
    EXPECT_EQ(form->Image1->size(), c.upright / 2);  // the design base size, 50 %
    EXPECT_EQ(form->VisiblePictureSize,
              (generator::VisiblePictureSize{c.cell.width(), c.cell.height(), c.cell.width(),
                                             c.cell.height()}));
    const QImage cell = form->ImageList1.front().toImage();
    expectCorners(cell.copy(c.cell), c.topLeft, c.bottomRight);
}

TEST_P(UprightPicture, ShowsInThePreviewUprightWithItsUprightSize)
{
    const UprightCase& c = GetParam();
    select(0);
    form->ListView1DblClick();
    EXPECT_EQ(form->previewPicture().size(), c.upright);
    EXPECT_EQ(form->Label47->text(), QLatin1String(c.previewSize));
    expectCorners(form->previewPicture(), c.topLeft, c.bottomRight);
}

TEST_P(UprightPicture, ShowsInTheViewerUprightFittedByItsUprightSize)
{
    const UprightCase& c = GetParam();
    select(0);
    form->ListView1DblClick();
    windows::Tshowfullpicture* viewer = windows->showfullpicture.get();
    QSize shown;
    QImage picture;
    QTimer::singleShot(0, viewer, [&] {
        shown = viewer->Image1->size();
        picture = viewer->Image1->pixmap().toImage();
        viewer->back1->trigger();
    });
    form->Button25Click();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(picture.size(), c.upright);
    // The fitted box has the upright picture's aspect (within the half pixel of the fitting).
    EXPECT_NEAR(double(shown.width()) / shown.height(),
                double(c.upright.width()) / c.upright.height(), 0.02);
    expectCorners(picture, c.topLeft, c.bottomRight);
}

// The small previews of the sorting-list and picture-choice windows stretch the picture to their
// box, so only the corners show the turn.
TEST_P(UprightPicture, ShowsInTheSmallPreviewBoxesUpright)
{
    const UprightCase& c = GetParam();
    QLabel box;
    box.resize(120, 90);
    ASSERT_TRUE(windows::ShowPreview(&box, path_));
    expectCorners(box.pixmap().toImage(), c.topLeft, c.bottomRight);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UprightPicture,
    ::testing::Values(
        UprightCase{"TurnedClockwise", 6, {300, 400}, {false, true}, {true, false}, {4, 0, 22, 30},
                    "192x257"},
        UprightCase{"TurnedAnticlockwise", 8, {300, 400}, {true, false}, {false, true},
                    {4, 0, 22, 30}, "192x257"},
        UprightCase{"DamagedExifAsStored", 0, {400, 300}, {false, false}, {true, true},
                    {0, 4, 30, 22}, "342x257"}));
}  // namespace
