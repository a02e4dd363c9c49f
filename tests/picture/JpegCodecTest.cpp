#include "picture/JpegCodec.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"

#include <QSize>
#include <algorithm>
#include <cstdint>
#include <vector>
#include <gtest/gtest.h>

using picture::ReadPictureDimensions;
using testsupport::TempTree;
using testsupport::TestJpeg;

namespace {

QSize Size(const QString& path)
{
    const auto size = ReadPictureDimensions(path);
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
    cut.truncateTo(whole.bytes().size() - 40);
    EXPECT_EQ(Size(tree.write(QStringLiteral("cut.jpg"), cut.bytes())), QSize(40, 30));
}

namespace {
struct NamedBytes {
    const char* name;
    QByteArray bytes;
};

// Files that are no readable JPEG picture, down to the frame header.
std::vector<NamedBytes> unreadableHeaders()
{
    TestJpeg noFrame = TestJpeg::make(40, 30);
    noFrame.dropSegment(0xC0);
    return {
        {"text", QByteArray("not a picture")},
        {"empty", QByteArray()},
        {"cut inside the header", TestJpeg::make(40, 30).truncateTo(30).bytes()},
        {"no frame header", noFrame.bytes()},
    };
}
}  // namespace

TEST(PictureHeader, RefusedHeadersComeBackAsNothingInsteadOfEndingTheProgram)
{
    TempTree tree;
    for (const auto& c : unreadableHeaders())
        EXPECT_FALSE(ReadPictureDimensions(tree.write(QStringLiteral("x.jpg"), c.bytes))) << c.name;
    EXPECT_FALSE(ReadPictureDimensions(tree.path(QStringLiteral("missing.jpg"))));
    EXPECT_FALSE(ReadPictureDimensions(tree.path()));  // a directory
}

namespace {
// The picture with the size its frame header claims changed; the data stays that of the picture.
QByteArray claimingSize(const TestJpeg& picture, int width, int height)
{
    QByteArray bytes = picture.bytes();
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0)
        return {};
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height & 0xFF);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width & 0xFF);
    return bytes;
}
}  // namespace

TEST(JpegCodec, DecodesAtEachDctScaleWithSidesRoundedUp)
{
    const TestJpeg jpeg = TestJpeg::make(41, 23);
    const struct { int denominator, width, height; } cases[] = {
        {1, 41, 23}, {2, 21, 12}, {4, 11, 6}, {8, 6, 3},
    };
    for (const auto& c : cases) {
        QString error;
        const auto image = picture::DecodeJpeg(jpeg.bytes(), c.denominator, &error);
        ASSERT_TRUE(image) << c.denominator << ": " << error.toStdString();
        EXPECT_EQ(image->width, c.width) << c.denominator;
        EXPECT_EQ(image->height, c.height) << c.denominator;
        EXPECT_EQ(image->channels, 3);
        EXPECT_EQ(image->pixels.size(), size_t(c.width) * c.height * 3);
    }
    QString error;
    EXPECT_FALSE(picture::DecodeJpeg(jpeg.bytes(), 3, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(JpegCodec, DecodedSamplesFollowThePicture)
{
    // The test picture runs from black to full red left to right and to full green downwards.
    const auto image = picture::DecodeJpeg(TestJpeg::make(64, 64).bytes(), 1, nullptr);
    ASSERT_TRUE(image);
    const std::uint8_t* topLeft = image->row(0);
    const std::uint8_t* bottomRight = image->row(63) + 63 * 3;
    EXPECT_LT(topLeft[0], 30);
    EXPECT_LT(topLeft[1], 30);
    EXPECT_GT(bottomRight[0], 225);
    EXPECT_GT(bottomRight[1], 225);
}

TEST(JpegCodec, AHeaderClaimingAHugePictureIsRefusedBeforeAnythingIsAllocated)
{
    const QByteArray huge = claimingSize(TestJpeg::make(16, 16), 60000, 60000);
    ASSERT_FALSE(huge.isEmpty());
    for (int denominator : {1, 8}) {
        QString error;
        EXPECT_FALSE(picture::DecodeJpeg(huge, denominator, &error)) << denominator;
        EXPECT_EQ(error, QStringLiteral("picture too large"));
    }
    QString error;
    EXPECT_FALSE(picture::DecodeForBox(huge, {320, 240}, false, &error));
    EXPECT_EQ(error, QStringLiteral("picture too large"));
    // The header alone is still read: the page shows the size the file claims.
    TempTree tree;
    EXPECT_EQ(Size(tree.write(QStringLiteral("huge.jpg"), huge)), QSize(60000, 60000));
}

TEST(JpegCodec, DamagedOrMissingPicturesComeBackAsErrors)
{
    TempTree tree;
    const TestJpeg whole = TestJpeg::make(40, 30);
    TestJpeg cut = whole;
    cut.truncateTo(whole.bytes().size() - 40);
    std::vector<NamedBytes> cases = unreadableHeaders();
    cases.push_back({"cut in the picture data", cut.bytes()});
    for (const auto& c : cases) {
        QString error;
        EXPECT_FALSE(picture::DecodeJpeg(c.bytes, 1, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        error.clear();
        EXPECT_FALSE(picture::DecodeJpegFile(tree.write(QStringLiteral("x.jpg"), c.bytes), 1, &error))
            << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
    QString error;
    EXPECT_FALSE(picture::DecodeJpegFile(tree.path(QStringLiteral("missing.jpg")), 1, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(picture::DecodeJpegFile(tree.write(QStringLiteral("good.jpg"), whole.bytes()), 2, &error));
}

TEST(JpegCodec, EncodedPicturesDecodeToTheSameSizeAndColours)
{
    for (int channels : {1, 3}) {
        picture::Image flat(24, 10, channels);
        std::fill(flat.pixels.begin(), flat.pixels.end(), std::uint8_t(90));
        QString error;
        const auto bytes = picture::EncodeJpeg(flat, 95, &error);
        ASSERT_TRUE(bytes) << error.toStdString();
        const auto back = picture::DecodeJpeg(*bytes, 1, &error);
        ASSERT_TRUE(back) << error.toStdString();
        EXPECT_EQ(back->width, 24);
        EXPECT_EQ(back->height, 10);
        EXPECT_EQ(back->channels, channels);
        for (std::uint8_t sample : back->pixels)
            ASSERT_NEAR(sample, 90, 2) << channels;
    }
}
