// Arithmetic-coded pictures. Their data may end before the last block: the encoder stops where
// every decision left is the most probable one, and the decoder reads zeros from there. So data
// that ends early is no sign of damage, and a cut picture closed with an end marker is itself a
// valid picture: each is decoded as libjpeg decodes it. What libjpeg sees as damage stays damage.
#include "DecodePaths.h"
#include "FoundPictures.h"
#include "picture/JpegCodec.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>
#include <gtest/gtest.h>

using picturetest::DecodePath;
using picturetest::Decoded;
using picturetest::everyDecodePath;
using picturetest::foundPicture;
using testsupport::TempTree;
using testsupport::TestJpeg;

namespace {

struct NamedBytes {
    std::string name;
    QByteArray bytes;
};

// Grain in the rows above `detailRows`, one flat colour below.
QByteArray detailAboveFlat(int width, int height, int detailRows, TestJpeg::Coding coding)
{
    std::vector<unsigned char> rgb(size_t(width) * height * 3, 200);
    std::uint32_t state = 7;
    for (size_t i = 0; i < size_t(width) * detailRows * 3; ++i) {
        state = state * 1103515245u + 12345u;
        rgb[i] = static_cast<unsigned char>(60 + (i / 3 % width) / 8 + (state >> 28));
    }
    return TestJpeg::encode(rgb.data(), width, height, coding, 85).bytes();
}

// libjpeg's own decode of the picture at the size and in the colours of `decoded`.
TestJpeg::Samples libjpegDecodeLike(const QByteArray& bytes, const picture::Image& decoded)
{
    for (int denominator : {1, 2, 4, 8}) {
        TestJpeg::Samples expected = TestJpeg::libjpegDecode(bytes, denominator, decoded.channels == 1);
        if (expected.width == decoded.width && expected.height == decoded.height)
            return expected;
    }
    ADD_FAILURE() << "libjpeg decodes at no scale to " << decoded.width << " x " << decoded.height;
    return {};
}

// Each path decodes the picture to the samples libjpeg's own decoder gives at the same size.
void expectDecodedAsLibjpegDecodesIt(const NamedBytes& c)
{
    TempTree tree;
    const QString path = tree.write(QStringLiteral("arithmetic.jpg"), c.bytes);
    for (const DecodePath& decode : everyDecodePath()) {
        SCOPED_TRACE(c.name + ", " + decode.name);
        const Decoded decoded = decode.decode(path, c.bytes);
        ASSERT_EQ(decoded.error.toStdString(), "");
        const TestJpeg::Samples expected = libjpegDecodeLike(c.bytes, decoded.picture);
        EXPECT_FALSE(expected.warned);
        EXPECT_TRUE(expected.samples == decoded.picture.pixels);
    }
}

std::vector<NamedBytes> validPictures()
{
    const TestJpeg::Coding baseline{.arithmetic = true};
    const TestJpeg::Coding progressive{.progressive = true, .arithmetic = true};
    return {
        // As found: each was refused once, and libjpeg decodes each without a warning.
        {"a short letter: text in the top third of a white page",
         foundPicture("valid-arithmetic-text-top-third-850x1100.jpg")},
        {"one dot on a white field", foundPicture("valid-arithmetic-dot-on-white-640x480.jpg")},
        {"a gentle gradient over the whole picture",
         foundPicture("valid-arithmetic-gentle-gradient-1024x768-444.jpg")},
        {"a gradient one pixel wide", foundPicture("valid-arithmetic-gradient-1x200-444.jpg")},
        {"a photo resized to 1 x 3000", foundPicture("valid-arithmetic-photo-1x3000-444.jpg")},
        {"a photo over a faint gradient",
         foundPicture("valid-arithmetic-photo-top-half-faint-gradient-444.jpg")},
        {"progressive: a checker whose blocks share one mean",
         foundPicture("valid-arithmetic-progressive-checker-640x480.jpg")},
        {"progressive: faint noise", foundPicture("valid-arithmetic-progressive-faint-noise-640x480.jpg")},
        {"progressive: a photo over fine stripes",
         foundPicture("valid-arithmetic-progressive-fine-stripes-below-640x480.jpg")},
        // Made here: data that ends early at every place a rule of thumb might draw a line.
        {"photo", TestJpeg::photo(640, 480, baseline).bytes()},
        {"progressive photo", TestJpeg::photo(640, 480, progressive).bytes()},
        {"photo in a flat frame", TestJpeg::photo(640, 480, baseline, 32).bytes()},
        {"photo on a wide flat ground", TestJpeg::photo(640, 480, baseline, 160).bytes()},
        {"progressive photo in a flat frame", TestJpeg::photo(640, 480, progressive, 32).bytes()},
        {"detail in the upper 55 %, flat below", detailAboveFlat(640, 480, 264, baseline)},
        {"detail in the upper 30 %, flat below", detailAboveFlat(640, 480, 144, baseline)},
        {"progressive, detail in the upper 20 %, flat below", detailAboveFlat(640, 480, 96, progressive)},
        {"grey, detail in the upper 40 %, flat below",
         detailAboveFlat(640, 480, 192, {.arithmetic = true, .grey = true})},
        // A progression may leave out coefficients: what came is shown.
        {"progressive, the AC values up to the fifth only",
         TestJpeg::photo(640, 480, {.arithmetic = true, .dcInOneScan = true, .lastAc = 5}).bytes()},
        {"the same Huffman-coded", TestJpeg::photo(640, 480, {.dcInOneScan = true, .lastAc = 5}).bytes()},
        // Restart markers: the data goes on after each, and may end early in any interval.
        {"photo, a restart every row of blocks",
         TestJpeg::photo(640, 480, {.arithmetic = true, .restartRows = 1}).bytes()},
        {"photo, a restart every 4 blocks",
         TestJpeg::photo(640, 480, {.arithmetic = true, .restartBlocks = 4}).bytes()},
        {"progressive photo, a restart every row of blocks",
         TestJpeg::photo(640, 480, {.progressive = true, .arithmetic = true, .restartRows = 1}).bytes()},
        {"photo in a flat frame, a restart every 4 blocks",
         TestJpeg::photo(640, 480, {.arithmetic = true, .restartBlocks = 4}, 64).bytes()},
        {"detail in the upper 55 %, a restart every row of blocks",
         detailAboveFlat(640, 480, 264, {.arithmetic = true, .restartRows = 1})},
    };
}
}  // namespace

TEST(ArithmeticCoding, ValidPicturesDecodeAsLibjpegDecodesThemOnEveryPath)
{
    for (const NamedBytes& c : validPictures()) {
        ASSERT_FALSE(c.bytes.isEmpty()) << c.name;
        expectDecodedAsLibjpegDecodesIt(c);
    }
}

namespace {
// The picture data cut there and closed with an end marker, as a repair would.
QByteArray cutAndClosed(const QByteArray& bytes, qsizetype length)
{
    return bytes.left(length) + QByteArray("\xFF\xD9", 2);
}
}  // namespace

TEST(ArithmeticCoding, DataThatEndsEarlyIsDecodedAsLibjpegDecodesIt)
{
    // A cut picture closed with an end marker, or a small picture whose header states a larger
    // size (up to that of a screen), cannot be told from a valid picture whose data ends there.
    const TestJpeg photo = TestJpeg::photo(640, 480, {.arithmetic = true});
    const TestJpeg progressive = TestJpeg::photo(640, 480, {.progressive = true, .arithmetic = true});
    const qsizetype firstScan = progressive.scanData(0);
    const qsizetype secondScan = progressive.scanData(1);
    ASSERT_GT(firstScan, 0);
    ASSERT_GT(secondScan, firstScan);
    const NamedBytes cases[] = {
        {"cut after a tenth", cutAndClosed(photo.bytes(), photo.bytes().size() / 10)},
        {"cut in the middle", cutAndClosed(photo.bytes(), photo.bytes().size() / 2)},
        {"cut after nine tenths", cutAndClosed(photo.bytes(), photo.bytes().size() * 9 / 10)},
        {"progressive, cut in its first scan",
         cutAndClosed(progressive.bytes(), (firstScan + secondScan) / 2)},
        {"progressive, cut in its last scan",
         cutAndClosed(progressive.bytes(), progressive.bytes().size() - 200)},
        {"8 x 8 stating 2048 x 2048",
         TestJpeg::make(8, 8, {.arithmetic = true}).claimingSize(2048, 2048).bytes()},
    };
    for (const NamedBytes& c : cases)
        expectDecodedAsLibjpegDecodesIt(c);
}

namespace {
// The picture with a restart marker put in at `offset` (never right after 0xFF, which would make
// it part of another marker).
QByteArray withRestartAt(const TestJpeg& picture, qsizetype offset)
{
    while (static_cast<unsigned char>(picture.bytes()[offset - 1]) == 0xFF)
        ++offset;
    return TestJpeg(picture).insert(offset, QByteArray("\xFF\xD0", 2)).bytes();
}

// Damaged pictures libjpeg itself sees as damaged.
std::vector<NamedBytes> damagedPictures()
{
    std::vector<NamedBytes> cases;
    // A restart marker in a picture that sets no restart interval, within the data of its first
    // scan or right after it: the decoder takes it as the end of the data and reads zeros.
    const struct {
        std::string name;
        TestJpeg picture;
    } withoutRestarts[] = {
        {"photo", TestJpeg::photo(640, 480, {.arithmetic = true})},
        {"progressive photo", TestJpeg::photo(640, 480, {.progressive = true, .arithmetic = true})},
        {"detail above flat", TestJpeg(detailAboveFlat(640, 480, 264, {.arithmetic = true}))},
        {"progressive, detail above flat",
         TestJpeg(detailAboveFlat(640, 480, 264, {.progressive = true, .arithmetic = true}))},
        // At 1/8 the decoder reads no scan past this one: nothing reads the marker after it.
        {"progressive, every DC value in the first scan",
         TestJpeg::photo(640, 480, {.arithmetic = true, .dcInOneScan = true})},
    };
    for (const auto& p : withoutRestarts) {
        const qsizetype start = p.picture.scanData(0);
        const qsizetype end = p.picture.scanDataEnd(0);
        for (int tenth : {1, 3, 5, 7, 9, 10}) {
            cases.push_back({p.name + ", a restart marker at " + std::to_string(tenth * 10)
                                 + " % of the first scan's data",
                             withRestartAt(p.picture, start + (end - start) * tenth / 10)});
        }
        // Past the data's end the decoder reads no marker; the one after a comment is met
        // among the segments between the scans.
        const QByteArray commentThenRestart("\xFF\xFE\x00\x04hi\xFF\xD0", 8);
        cases.push_back({p.name + ", a restart marker after a comment after the first scan",
                         TestJpeg(p.picture).insert(end, commentThenRestart).bytes()});
    }
    // Restart markers out of their order.
    TestJpeg restarts = TestJpeg::photo(640, 480, {.arithmetic = true, .restartRows = 1});
    const qsizetype firstRestart = restarts.bytes().indexOf("\xFF\xD0", restarts.scanData(0));
    cases.push_back({"the first restart marker numbered 3",
                     TestJpeg(restarts).setByte(firstRestart + 1, char(0xD3)).bytes()});
    // Zeros past the data of a small progressive picture stating a larger size make a bad code in
    // a scan of DC values, which every scale reads.
    cases.push_back({"progressive 8 x 8 stating 2048 x 2048",
                     TestJpeg::make(8, 8, {.progressive = true, .arithmetic = true})
                         .claimingSize(2048, 2048)
                         .bytes()});
    const TestJpeg photo = TestJpeg::photo(640, 480, {.arithmetic = true});
    cases.push_back({"cut in the middle, no end marker",
                     TestJpeg(photo).truncateTo(photo.bytes().size() / 2).bytes()});
    return cases;
}
}  // namespace

TEST(ArithmeticCoding, DamageLibjpegSeesIsRefusedOnEveryPath)
{
    TempTree tree;
    for (const NamedBytes& c : damagedPictures()) {
        const QString path = tree.write(QStringLiteral("damaged.jpg"), c.bytes);
        for (const DecodePath& decode : everyDecodePath()) {
            SCOPED_TRACE(c.name + ", " + decode.name);
            EXPECT_NE(decode.decode(path, c.bytes).error.toStdString(), "");
        }
    }
}
