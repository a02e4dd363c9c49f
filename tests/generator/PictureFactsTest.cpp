// The facts a page states about its picture: the size as a browser shows it, turned by the
// picture's Exif orientation.
#include "generator/CommandValues.h"
#include "generator/PageRun.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace generator;
using testsupport::TempTree;
using testsupport::TestJpeg;

namespace {
struct FactsCase {
    const char* name;
    QByteArray picture;
    bool aspectRatio;       // fitted into a 40 x 40 box
    const char* dimension;  // $DIMENSION$
    int width, height;      // of $PIC$
};

// Lets googletest show a failing case by its name, not as the raw bytes of a struct that holds a
// whole JPEG.
void PrintTo(const FactsCase& c, std::ostream* out)
{
    *out << c.name;
}

// The stored pixels are always 60 x 30 and only the Exif orientation tag varies, so each case
// shows how that tag alone turns the stated size.
QByteArray stored60x30(int orientation)
{
    return TestJpeg::make(60, 30).withOrientation(orientation).bytes();
}

class PictureFacts : public testing::TestWithParam<FactsCase> {};
}  // namespace

TEST_P(PictureFacts, FollowThePicturesOrientation)
{
    const FactsCase& c = GetParam();
    TempTree tree;
    PageContext page;
    page.PictureDir = tree.mkdir(QStringLiteral("pics")) + QLatin1Char('/');
    page.PictureName = QStringLiteral("p.jpg");
    tree.write(QStringLiteral("pics/p.jpg"), c.picture);
    page.Options.Main.AspectRatio = c.aspectRatio;
    // Worked: fitting 60 x 30 into the 40 x 40 box scales it by 40/60 to 40 x 20. Orientation 6
    // makes it 30 x 60, which fits as 20 x 40.
    page.Options.Main.AspectBoxWidth = page.Options.Main.AspectBoxHeight = 40;
    ReadPictureFacts(page);
    // $DIMENSION$ keeps the full upright size even when fitting is on; only the $PIC$ attributes
    // shrink.
    EXPECT_EQ(CommandValue(DIMENSION, page), QString::fromLatin1(c.dimension));
    const QString pic = CommandValue(PIC, page);
    EXPECT_TRUE(pic.endsWith(QStringLiteral(" NOSAVE height=%1 width=%2>").arg(c.height).arg(c.width)))
        << pic.toStdString();
}

// Orientations 5, 6 and 8 swap width and height, 1 and 3 keep them, and 9 is taken as no turn. A
// file that is no picture states 0x0 and gets a 10 x 10 tag, fitted or not. Instances are numbered
// because googletest names allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pages, PictureFacts,
    testing::Values(
        FactsCase{"no orientation", TestJpeg::make(60, 30).bytes(), false, "60x30", 60, 30},
        FactsCase{"orientation 1", stored60x30(1), false, "60x30", 60, 30},
        FactsCase{"orientation 3, half a turn", stored60x30(3), false, "60x30", 60, 30},
        FactsCase{"orientation 5", stored60x30(5), false, "30x60", 30, 60},
        FactsCase{"orientation 6", stored60x30(6), false, "30x60", 30, 60},
        FactsCase{"orientation 8", stored60x30(8), false, "30x60", 30, 60},
        FactsCase{"orientation 1, fitted", stored60x30(1), true, "60x30", 40, 20},
        FactsCase{"orientation 6, fitted", stored60x30(6), true, "30x60", 20, 40},
        FactsCase{"orientation 9 means as stored", stored60x30(9), false, "60x30", 60, 30},
        FactsCase{"an unloadable picture", QByteArray("not a picture"), false, "0x0", 10, 10},
        FactsCase{"an unloadable picture, fitted", QByteArray("not a picture"), true, "0x0", 10, 10}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });
