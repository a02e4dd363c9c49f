/*
 * Checks ReadPictureDimensions against JPEG files written into a temporary tree. Baseline and
 * progressive headers give their width and height, even when data after the header is cut off.
 * Text, an empty file, a header cut short, a file without its frame segment, a missing path and a
 * directory each give no value.
 */
#include "generator/PictureHeader.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"

#include <QSize>
#include <gtest/gtest.h>

using namespace generator;
using testsupport::TempTree;
using testsupport::TestJpeg;

namespace {

QSize Size(const QString& path)
{
    const auto size = ReadPictureDimensions(path);
    // An empty QSize stands for no result, so a failed read compares unequal to every expected
    // size here.
    return size ? QSize(size->width, size->height) : QSize();
}

}  // namespace

TEST(PictureHeader, ReadsBaselineAndProgressiveHeaders)
{
    TempTree tree;
    EXPECT_EQ(Size(tree.write(QStringLiteral("b.jpg"), TestJpeg::make(40, 30).bytes())), QSize(40, 30));
    EXPECT_EQ(Size(tree.write(QStringLiteral("p.jpg"), TestJpeg::make(17, 9, true).bytes())), QSize(17, 9));
    // Only the header counts: damaged picture data after it still gives the size.
    const TestJpeg whole = TestJpeg::make(40, 30);
    TestJpeg cut = whole;
    // Only the last 40 bytes go, so the header stays whole.
    cut.truncateTo(whole.bytes().size() - 40);
    EXPECT_EQ(Size(tree.write(QStringLiteral("cut.jpg"), cut.bytes())), QSize(40, 30));
}

TEST(PictureHeader, RefusedHeadersComeBackAsNothingInsteadOfEndingTheProgram)
{
    TempTree tree;
    TestJpeg noFrame = TestJpeg::make(40, 30);
    noFrame.dropSegment(0xC0);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"text", QByteArray("not a picture")},
        {"empty", QByteArray()},
        {"cut inside the header", TestJpeg::make(40, 30).truncateTo(30).bytes()},
        {"no frame header", noFrame.bytes()},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ReadPictureDimensions(tree.write(QStringLiteral("x.jpg"), c.bytes))) << c.name;
    EXPECT_FALSE(ReadPictureDimensions(tree.path(QStringLiteral("missing.jpg"))));
    EXPECT_FALSE(ReadPictureDimensions(tree.path()));  // a directory
}
