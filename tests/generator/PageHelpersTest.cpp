/*
 * Checks the text and file helpers used to build pages: escaping names for HTML text, attributes
 * and link targets, date texts cut from the short date, name and path trimming, file sizes in
 * kilobytes, reading a JPEG's size from its frame header, and fitting a picture into a box. Most
 * tests are tables of input and expected output checked in one loop, with the input added to the
 * failure message. Helpers that read files work on files written into a TempTree. Today's dates
 * come from a FixedClock, so the expected text never changes.
 */
#include "generator/PageHelpers.h"
#include "support/FixedClock.h"
#include "support/TempTree.h"
#include "support/TestJpeg.h"

#include <gtest/gtest.h>

using namespace generator;
using testsupport::TempTree;
using testsupport::TestJpeg;

namespace {

// One input and its expected output for the string helpers.
struct TextCase {
    const char* input;
    const char* expected;
};

}  // namespace

TEST(PageHelpers, HtmlEncodeReplacesExactlyTheElevenCharacters)
{
    // The eleven are ä ö ü ß Ä Ö Ü < & " >. The apostrophe and é stay, and an existing "&amp;" is
    // encoded again because the input is taken as plain text.
    const TextCase cases[] = {
        {"äöüß<&ÄÖÜ\">", "&auml;&ouml;&uuml;&szlig;&lt;&amp;&Auml;&Ouml;&Uuml;&quot;&gt;"},
        {"It's é 12 &amp; |<", "It's é 12 &amp;amp; |&lt;"},
        {"", ""},
        // Characters whose UTF-8 form starts with the bytes of the table stay whole.
        {"Ā 䀀 ğ", "Ā 䀀 ğ"},
        {"Müller.jpg", "M&uuml;ller.jpg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HtmlEncode(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

TEST(PageHelpers, AttributeTextChangesOnlyWhatCouldEndTheAttribute)
{
    // Only ", < and > change; & and # pass through unchanged.
    const TextCase cases[] = {
        {"Tom&Jerry ä#1.jpg", "Tom&Jerry ä#1.jpg"},
        {"a\" onmouseover=\"x.jpg", "a&quot; onmouseover=&quot;x.jpg"},
        {"<b>.jpg", "&lt;b&gt;.jpg"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AttributeText(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected))
            << c.input;
}

TEST(PageHelpers, LinkTargetEscapesWhatAUrlWouldReadAsItsOwn)
{
    // Characters are %-escaped except " and <, which become entities as in AttributeText, and
    // non-ASCII letters such as ä, which stay; "/" stays as the path separator.
    const TextCase cases[] = {
        {"holiday/Beach1.jpg", "holiday/Beach1.jpg"},  // unchanged: same bytes as ever
        {"Tom&Jerry ä.jpg", "Tom%26Jerry%20ä.jpg"},
        // A browser strips spaces and controls at the ends and drops tabs and line breaks inside.
        {" lead.jpg", "%20lead.jpg"},
        {"trail.jpg ", "trail.jpg%20"},
        {"holiday/Beach 1.jpg", "holiday/Beach%201.jpg"},
        {"tab\t.jpg", "tab%09.jpg"},
        {"line\r\nbreak.jpg", "line%0D%0Abreak.jpg"},
        {"\x01nul\x1F\x7F.jpg", "%01nul%1F%7F.jpg"},
        // Never an entity: "&copy" would be read as "©", "&amp;" as "&".
        {"a&copy.jpg", "a%26copy.jpg"},
        {"p&amp.jpg", "p%26amp.jpg"},
        {"x&lt;y.jpg", "x%26lt;y.jpg"},
        // Never a URL scheme, and every ":" alike.
        {"co:lon.jpg", "co%3Alon.jpg"},
        {"t:h/a:b:c.jpg", "t%3Ah/a%3Ab%3Ac.jpg"},
        {"2004/10:30.jpg", "2004/10%3A30.jpg"},
        {"50% #1?.jpg", "50%25%20%231%3F.jpg"},
        {"back\\slash/x.jpg", "back%5Cslash/x.jpg"},  // never turned into a "/"
        {"%25", "%2525"},                               // an escape in a name is a name
        {"a\"b<?.jpg", "a&quot;b&lt;%3F.jpg"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkTarget(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected)) << c.input;
}

TEST(PageHelpers, DatesCutFixedPositionsOfTheShortDateText)
{
    struct Case {
        const char* text;
        const char* english;
        const char* german;
    };
    // Worked example for "9.1.26": the English form takes characters 3–4, 0–1 and 6–7, giving
    // ".2", "9." and "", joined by "/". The German form takes 0–1, 3–4 and 6–7. An empty text
    // leaves only the two slashes.
    const Case cases[] = {
        {"09.12.26", "12/09/26", "09/12/26"},
        {"09.12.2026", "12/09/20", "09/12/20"},  // only two characters of the year
        {"9.1.26", ".2/9./", "9./.2/"},          // positions are fixed, whatever the format
        {"", "//", "//"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateEnglish(QString::fromLatin1(c.text)), QString::fromLatin1(c.english)) << c.text;
        EXPECT_EQ(DateGerman(QString::fromLatin1(c.text)), QString::fromLatin1(c.german)) << c.text;
    }
}

TEST(PageHelpers, TodaysDatesComeFromTheClockAsDayMonthYear)
{
    // With the clock fixed, the forms without an argument read that moment instead of the current
    // day; the short date is day, month and two-digit year with dots.
    testsupport::FixedClock clock(QDateTime(QDate(2026, 12, 9), QTime(8, 5, 3)));
    EXPECT_EQ(ShortDateText(), QStringLiteral("09.12.26"));
    EXPECT_EQ(DateEnglish(), QStringLiteral("12/09/26"));
    EXPECT_EQ(DateGerman(), QStringLiteral("09/12/26"));
}

TEST(PageHelpers, NameWithoutExtensionCutsDirectoryAndExtensionAndCasesAsciiOnly)
{
    struct Case {
        const char* name;
        int mode;
        const char* expected;
    };
    // Mode 1 upper-cases, 2 lower-cases and any other value keeps the case, changing ASCII letters
    // only. Only "/" separates directories, so ":" and "\" stay part of the name, and the
    // extension is what follows the name's last dot.
    const Case cases[] = {
        {"/pics/Holiday.Beach.JPG", 1, "HOLIDAY.BEACH"},
        {"/pics/Holiday.Beach.JPG", 2, "holiday.beach"},
        {"/pics/Holiday.Beach.JPG", 0, "Holiday.Beach"},
        {"/pics/Holiday.Beach.JPG", 7, "Holiday.Beach"},
        {"a.b.jpg", 0, "a.b"},
        {".jpg", 1, ""},
        {"abc", 0, "abc"},
        {"D:pic.jpg", 0, "D:pic"},  // ":" is no drive or folder separator here
        {"co:lon.jpg", 0, "co:lon"},
        {"/pics/a:b/c:d.jpg", 0, "c:d"},
        {"äbc.jpg", 1, "äBC"},
        {"ÄBC.JPG", 2, "Äbc"},
        {"dir.x/name", 0, "name"},
        {"back\\slash.jpg", 0, "back\\slash"},  // a legal character in a name here
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameWithoutExtension(QString::fromUtf8(c.name), c.mode), QString::fromUtf8(c.expected))
            << c.name << " mode " << c.mode;
}

TEST(PageHelpers, LastPathPartAndSlashes)
{
    // LastPathPart keeps what follows the last "/", which is empty after a trailing slash.
    const TextCase parts[] = {
        {"thumbnails/pic1.jpg", "pic1.jpg"}, {"abc", "abc"}, {"dir/", ""}, {"", ""},
    };
    for (const auto& c : parts)
        EXPECT_EQ(LastPathPart(QString::fromLatin1(c.input)), QString::fromLatin1(c.expected)) << c.input;
    // Each backslash becomes one slash, so a doubled backslash becomes a doubled slash.
    EXPECT_EQ(BackslashesToSlashes(QStringLiteral("a\\b\\\\c")), QStringLiteral("a/b//c"));
    EXPECT_EQ(BackslashesToSlashes(QStringLiteral("2004/")), QStringLiteral("2004/"));
}

TEST(PageHelpers, FileSizeTextRoundsUpAndStatsTheExactName)
{
    TempTree tree;
    struct Case {
        qsizetype bytes;
        const char* expected;
    };
    // A kb is 1024 bytes, rounded up: 1025 gives 2, and 250000 / 1024 = 244.1 gives 245. Only zero
    // bytes gives "0 kb".
    const Case cases[] = {
        {0, "0 kb"}, {1, "1 kb"}, {1024, "1 kb"}, {1025, "2 kb"}, {250000, "245 kb"},
    };
    for (const auto& c : cases) {
        const QString path = tree.write(QStringLiteral("f%1.jpg").arg(c.bytes), QByteArray(c.bytes, 'x'));
        EXPECT_EQ(FileSizeText(path), QString::fromLatin1(c.expected)) << c.bytes;
    }
    // A missing file gives "0 kb" rather than an error.
    EXPECT_EQ(FileSizeText(tree.path(QStringLiteral("missing.jpg"))), QStringLiteral("0 kb"));
    // A name with pattern characters is looked up as it stands, never as a pattern.
    tree.write(QStringLiteral("big.jpg"), QByteArray(5000, 'x'));
    // As a pattern, b*.jpg or bi?.jpg would match big.jpg; the literal lookup finds nothing.
    EXPECT_EQ(FileSizeText(tree.path(QStringLiteral("b*.jpg"))), QStringLiteral("0 kb"));
    EXPECT_EQ(FileSizeText(tree.path(QStringLiteral("bi?.jpg"))), QStringLiteral("0 kb"));
    EXPECT_EQ(FileSizeText(tree.path()), QStringLiteral("0 kb"));  // a directory
}

TEST(PageHelpers, ReadJpegSizeScansMarkersToTheFrameHeader)
{
    struct Case {
        const char* name;
        const char* hex;
        int width;
        int height;
    };
    // Each row is a file in hex. After the C0 or C1 marker come a 16-bit length, the precision
    // byte, then height before width, big-endian, so 01E0 0280 reads as height 480 and width 640.
    // Other segments are skipped by their length, FF fill bytes are skipped, and D0 and 01 are
    // stepped over without a length.
    const Case cases[] = {
        {"baseline", "FFD8 FFC0 0011 08 01E0 0280 03 0122", 640, 480},
        {"after JFIF", "FFD8 FFE0 0010 4A46494600 0101 0000010001 0000 FFC0 0011 08 0258 0320 03 01",
         800, 600},
        {"after comment", "FFD8 FFFE 0004 4142 FFC0 000B 08 0064 00C8 01 0111 00", 200, 100},
        {"fill byte", "FFD8 FFFF C0 000B 08 0010 0020 01 0111 00", 32, 16},
        {"restart marker first", "FFD8 FFD0 FFC0 000B 08 0002 0003 01", 3, 2},
        {"marker 01 first", "FFD8 FF01 FFC0 000B 08 0002 0003 01", 3, 2},
        {"extended sequential", "FFD8 FFC1 0011 0C 0400 0300 03", 768, 1024},
        {"exactly the seven bytes", "FFD8 FFC0 0011 08 0001 0002", 2, 1},
    };
    for (const auto& c : cases) {
        TempTree tree;
        const QString path = tree.write(QStringLiteral("a.jpg"), QByteArray::fromHex(c.hex));
        quint16 w = 1, h = 1;
        EXPECT_TRUE(ReadJpegSize(path, w, h)) << c.name;
        EXPECT_EQ(w, c.width) << c.name;
        EXPECT_EQ(h, c.height) << c.name;
    }
}

TEST(PageHelpers, ReadJpegSizeGivesZeroForEverythingElse)
{
    const struct {
        const char* name;
        const char* hex;
    } cases[] = {
        {"progressive", "FFD8 FFC2 0011 08 01E0 0280 03"},
        {"lossless", "FFD8 FFC3 0011 08 01E0 0280 03"},
        {"scan before frame", "FFD8 FFDA 0002 1234 FFC0 0011 08 01E0 0280 03"},
        {"length below 2", "FFD8 FFE1 0001 FFC0 0011 08 01E0 0280 03"},
        {"segment runs past the end", "FFD8 FFE1 0100 00"},
        {"no marker after segment", "FFD8 FFE0 0004 0000 00C0"},
        {"png", "89504E470D0A1A0A0000000D49484452"},
        {"empty", ""},
        {"start marker alone", "FFD8"},
        {"one byte", "FF"},
        {"cut inside frame height", "FFD8 FFC0 0011 08 01"},
        {"cut inside frame width", "FFD8 FFC0 0011 08 01E0 02"},
        {"cut after marker", "FFD8 FFC0"},
    };
    for (const auto& c : cases) {
        TempTree tree;
        const QString path = tree.write(QStringLiteral("a.jpg"), QByteArray::fromHex(c.hex));
        // Both start at 1, so a failing call must visibly set them to 0.
        quint16 w = 1, h = 1;
        EXPECT_FALSE(ReadJpegSize(path, w, h)) << c.name;
        EXPECT_EQ(w, 0) << c.name;
        EXPECT_EQ(h, 0) << c.name;
    }
    // A missing file also fails and zeroes both.
    TempTree tree;
    quint16 w = 1, h = 1;
    EXPECT_FALSE(ReadJpegSize(tree.path(QStringLiteral("missing.jpg")), w, h));
    EXPECT_EQ(w + h, 0);
}

TEST(PageHelpers, ReadJpegSizeReadsRealPictures)
{
    TempTree tree;
    const QString baseline = tree.path(QStringLiteral("b.jpg"));
    const QString progressive = tree.path(QStringLiteral("p.jpg"));
    // TestJpeg writes a 37 by 21 picture: baseline, or progressive when the third argument is
    // true.
    ASSERT_TRUE(TestJpeg::make(37, 21).save(baseline));
    ASSERT_TRUE(TestJpeg::make(37, 21, true).save(progressive));
    quint16 w = 0, h = 0;
    EXPECT_TRUE(ReadJpegSize(baseline, w, h));
    EXPECT_EQ(w, 37);
    EXPECT_EQ(h, 21);
    // w and h still hold 37 and 21 from the baseline read, so the zero sum shows that the
    // progressive read reset them.
    EXPECT_FALSE(ReadJpegSize(progressive, w, h));
    EXPECT_EQ(w + h, 0);
}

TEST(PageHelpers, FitToBoxNarrowsByHalfPixelsAndRoundsHalvesToEven)
{
    struct Case {
        int w, h, boxW, boxH, expectedW, expectedH;
    };
    // Worked example: 1200x1600 into 320x240 is bound by the height, 240/1600 = 0.15, giving width
    // 180. 50x25 into 400x400 is enlarged to 400x200. The later rows pin the rounding, where
    // rounding ties up would differ.
    const Case cases[] = {
        {1600, 1200, 320, 240, 320, 240},
        {1200, 1600, 320, 240, 180, 240},
        {50, 25, 400, 400, 400, 200},  // enlarged
        {100, 100, 320, 240, 240, 240},
        {300, 200, 100, 100, 100, 67},
        {8, 1, 100, 100, 100, 12},     // 12.5 to the even 12
        {1000, 1, 100, 100, 100, 0},
        {1, 1000, 100, 100, 0, 0},    // no half-pixel step fits but 0
        // Ties up would give 343, 193 and 23 here.
        {1024, 768, 397, 257, 342, 257},
        {768, 1024, 397, 257, 192, 257},
        {640, 480, 30, 30, 30, 22},
        {480, 640, 30, 30, 22, 30},
        {1200, 1600, 640, 480, 360, 480},
        {1600, 1200, 1024, 768, 1024, 768},
    };
    for (const auto& c : cases) {
        const VisiblePictureSize fitted = ComputeVisiblePictureSize(c.w, c.h, c.boxW, c.boxH);
        // Both pairs of VisiblePictureSize must carry the fitted size, so a mismatch in either
        // shows.
        const VisiblePictureSize expected{c.expectedW, c.expectedH, c.expectedW, c.expectedH};
        EXPECT_EQ(fitted, expected) << c.w << "x" << c.h << " into " << c.boxW << "x" << c.boxH
                                    << " gave " << fitted.Width1 << "x" << fitted.Height1;
    }
}

TEST(PageHelpers, FitToBoxOfAPictureWithoutSizeGivesTheNotLoadedSize)
{
    // A width or height of zero or below gives 10 in all four fields instead of a fitted size.
    const VisiblePictureSize notLoaded{10, 10, 10, 10};
    EXPECT_EQ(ComputeVisiblePictureSize(0, 480, 320, 240), notLoaded);
    EXPECT_EQ(ComputeVisiblePictureSize(640, 0, 320, 240), notLoaded);
    EXPECT_EQ(ComputeVisiblePictureSize(0, 0, 320, 240), notLoaded);
    EXPECT_EQ(ComputeVisiblePictureSize(-5, 10, 320, 240), notLoaded);
}
