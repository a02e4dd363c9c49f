// The thumbnailer options file "thumbnailer/ztoptions.cfg" and its two string helpers.
#include "options/ThumbnailerOptionsFile.h"
#include "support/OptionFileText.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

using options::LoadResult;
using options::TThumbnailerOptions;
using Outcome = LoadResult::Outcome;
using testsupport::crlfLines;

namespace {

// A complete file in the order the loader reads it. The header is at index 0, then SDIR, PDIR,
// DDIR, WIDT, HEIG, COMP, COLO, GREY, TIME and ACTI at indexes 1 to 10. The tests replace entries
// by these indexes, so reordering the list breaks them. The zero-led "075" and "050" load as 75
// and 50.
QStringList thumbnailerLines()
{
    return {"[ZEMBAQPXTHUMBNAILER]", "SDIR=/home/anna/", "PDIR=pictures", "DDIR=thumbs/",
            "WIDT=100", "HEIG=075", "COMP=050", "COLO=255", "GREY=1", "TIME=100", "ACTI=1"};
}

// What one load leaves behind: the outcome and message, and the options and destination paths the
// loader may have written into.
struct Loaded {
    LoadResult result;
    TThumbnailerOptions options;
    options::DestinationPaths paths;
};

Loaded load(const testsupport::TempTree& tree, const QStringList& lines)
{
    Loaded loaded;
    // Preset so a test can tell whether the load wrote the thumbnail path at all; a load that
    // applies nothing leaves "before/".
    loaded.paths.ThumbnailSubDir = QStringLiteral("before/");
    // Writes the lines joined with CRLF as "ztoptions.cfg" in the tree, replacing any file an
    // earlier call with the same tree wrote.
    loaded.result = options::loadThumbnailerOptionsFile(tree.write("ztoptions.cfg", crlfLines(lines)),
                                                        loaded.options, loaded.paths);
    return loaded;
}

}  // namespace

TEST(ThumbnailerOptionsFile, ZeroPad3PutsZerosInFrontUpToThreeCharacters)
{
    // Text shorter than three characters gets zeros on the left; text of three or more is returned
    // as it is, and empty text becomes "000".
    const std::pair<const char*, const char*> cases[] = {
        {"40", "040"}, {"7", "007"}, {"320", "320"}, {"1000", "1000"}, {"", "000"},
    };
    for (const auto& [text, padded] : cases)
        EXPECT_EQ(options::ZeroPad3(QString::fromUtf8(text)), QString::fromUtf8(padded)) << text;
}

TEST(ThumbnailerOptionsFile, ALoadedDirectoryLosesExactlyOneTrailingSeparator)
{
    // Only one separator goes, '/' or '\\' alike: "thumbs//" keeps one slash, a lone "/" becomes
    // empty, and text without one is unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"thumbs//", "thumbs/"}, {"thumbs/", "thumbs"}, {"thumbs", "thumbs"}, {"", ""},
        {"/", ""}, {"thumbs\\", "thumbs"}, {"thumbs\\\\", "thumbs\\"},
    };
    for (const auto& [text, stripped] : cases)
        EXPECT_EQ(options::StripTrailingBackslash(QString::fromUtf8(text)), QString::fromUtf8(stripped)) << text;

    // Both the edit and the path string get the name without its separator.
    testsupport::TempTree tree;
    QStringList lines = thumbnailerLines();
    // Index 3 is DDIR.
    lines[3] = QStringLiteral("DDIR=thumbs//");
    const Loaded loaded = load(tree, lines);
    EXPECT_EQ(loaded.options.ThumbnailDirName, QStringLiteral("thumbs/"));
    // The load overwrote the "before/" preset.
    EXPECT_EQ(loaded.paths.ThumbnailSubDir, QStringLiteral("thumbs/"));
}

TEST(ThumbnailerOptionsFile, SizesAndQualityAreBroughtIntoTheirRanges)
{
    // line indexes thumbnailerLines (4 WIDT, 5 HEIG, 6 COMP) and field picks the member to check.
    // The ranges shown are 1 to 320 for width, 1 to 240 for height and 1 to 100 for compression.
    // For example, "500" gives width 320 and "-20" gives height 1.
    struct Case { int line; const char* value; int TThumbnailerOptions::*field; int expected; };
    const Case cases[] = {
        {4, "500", &TThumbnailerOptions::ThumbnailWidth, 320},
        {4, "0", &TThumbnailerOptions::ThumbnailWidth, 1},
        {4, "007", &TThumbnailerOptions::ThumbnailWidth, 7},
        {5, "999", &TThumbnailerOptions::ThumbnailHeight, 240},
        {5, "-20", &TThumbnailerOptions::ThumbnailHeight, 1},
        {6, "0", &TThumbnailerOptions::Compression, 1},
        {6, "101", &TThumbnailerOptions::Compression, 100},
    };
    testsupport::TempTree tree;
    for (const auto& c : cases) {
        QStringList lines = thumbnailerLines();
        // left(5) keeps the four-letter key and '=', then the new value follows.
        lines[c.line] = lines[c.line].left(5) + c.value;
        const Loaded loaded = load(tree, lines);
        EXPECT_EQ(loaded.result.outcome, Outcome::Done) << c.value;
        EXPECT_EQ(loaded.options.*c.field, c.expected) << lines[c.line].toStdString();
        // Greyscale still on shows that a value out of range does not stop the read: GREY, after
        // it, was still applied.
        EXPECT_TRUE(loaded.options.Greyscale);
    }
}

TEST(ThumbnailerOptionsFile, ANumberThatCannotBeConvertedStopsTheRead)
{
    // applied counts how many of WIDT, HEIG and COMP were set before the failing line. For
    // example, COMP "x" at index 6 fails after width 100 and height 75, so applied is 2. At index
    // 7 (COLO) all three were set, and "4294967295" fails because it does not fit a signed 32-bit
    // int.
    struct Case { int line; const char* value; const char* message; int applied; };
    const Case cases[] = {
        {6, "x", "'x' is not a valid integer value", 2},         // WIDT and HEIG applied
        {4, "", "'' is not a valid integer value", 0},
        {5, "3O", "'3O' is not a valid integer value", 1},
        {7, "", "'' is not a valid integer value", 3},
        {7, "4294967295", "'4294967295' is not a valid integer value", 3},  // beyond 32 bits
    };
    testsupport::TempTree tree;
    // The values that fields keep when the read stops before their line.
    const TThumbnailerOptions defaults;
    for (const auto& c : cases) {
        QStringList lines = thumbnailerLines();
        lines[c.line] = lines[c.line].left(5) + c.value;
        const Loaded loaded = load(tree, lines);
        EXPECT_EQ(loaded.result.outcome, Outcome::ConversionError) << c.value;
        EXPECT_EQ(loaded.result.message, QString::fromUtf8(c.message));
        const QList<int> numbers = {loaded.options.ThumbnailWidth, loaded.options.ThumbnailHeight,
                                    loaded.options.Compression};
        // The file's numbers for the first `applied` fields, then defaults: applied 1 gives {100,
        // default height, default compression}.
        const QList<int> expected = QList<int>({100, 75, 50}).mid(0, c.applied)
            + QList<int>({defaults.ThumbnailWidth, defaults.ThumbnailHeight, defaults.Compression})
                  .mid(c.applied);
        EXPECT_EQ(numbers, expected) << c.value;
        // COLO and GREY are never applied in any case, since each read stops at or before COLO.
        EXPECT_EQ(loaded.options.BackgroundColor, 0u) << c.value;
        EXPECT_FALSE(loaded.options.Greyscale) << c.value;
    }
}

TEST(ThumbnailerOptionsFile, PathLinesAreUsedUpUnreadButMustBeThere)
{
    testsupport::TempTree tree;
    QStringList anything = thumbnailerLines();
    // SDIR and PDIR are used up without their text being looked at: a line with no key, or an
    // empty line, gives the same options.
    anything[1] = QStringLiteral("no key at all");
    anything[2] = QString();
    EXPECT_EQ(load(tree, anything).options, load(tree, thumbnailerLines()).options);

    QStringList withoutPaths = thumbnailerLines();
    // With both path lines gone, every later key sits two lines early. The read still ends as
    // Done, but no value is applied: the options stay default and the thumbnail path keeps its
    // preset.
    withoutPaths.remove(1, 2);
    const Loaded displaced = load(tree, withoutPaths);
    EXPECT_EQ(displaced.result.outcome, Outcome::Done);
    EXPECT_EQ(displaced.options, TThumbnailerOptions());
    EXPECT_EQ(displaced.paths.ThumbnailSubDir, QStringLiteral("before/"));

    // Keeps the header through GREY and drops TIME and ACTI; the options compare equal to those of
    // the full file.
    const Loaded withoutConstants = load(tree, thumbnailerLines().mid(0, 9));
    EXPECT_EQ(withoutConstants.options, load(tree, thumbnailerLines()).options);
}

TEST(ThumbnailerOptionsFile, GreyscaleIsOnForExactlyOne)
{
    // Only the exact text "1" turns greyscale on, so "01" is off even though it reads as the
    // number 1.
    const std::pair<const char*, bool> cases[] = {
        {"1", true}, {"0", false}, {"01", false}, {"", false}, {"true", false},
    };
    testsupport::TempTree tree;
    for (const auto& [value, on] : cases) {
        QStringList lines = thumbnailerLines();
        // Index 8 is GREY.
        lines[8] = QStringLiteral("GREY=") + value;
        EXPECT_EQ(load(tree, lines).options.Greyscale, on) << value;
    }
}

TEST(ThumbnailerOptionsFile, TheColourValueIsKeptAsReadAndWrittenAsSigned32Bits)
{
    // COLO is read as a signed 32-bit number and its bits are kept in a quint32, so "-1" gives
    // 0xFFFFFFFF. Saving writes it back signed, so each value reappears as it was read.
    const std::pair<const char*, quint32> cases[] = {
        {"255", 0x0000FFu},       // red
        {"16711680", 0xFF0000u},  // blue
        {"-1", 0xFFFFFFFFu},
        {"-2147483648", 0x80000000u},
    };
    testsupport::TempTree tree;
    for (const auto& [value, colour] : cases) {
        QStringList lines = thumbnailerLines();
        lines[7] = QStringLiteral("COLO=") + value;
        Loaded loaded = load(tree, lines);
        EXPECT_EQ(loaded.options.BackgroundColor, colour) << value;
        ASSERT_EQ(options::saveThumbnailerOptionsFile(tree.path("out.cfg"), loaded.options, loaded.paths),
                  options::WriteOutcome::Written);
        // The CRLF on both sides makes the whole line match, not just the start of a longer value.
        EXPECT_TRUE(tree.read("out.cfg").contains("\r\nCOLO=" + QByteArray(value) + "\r\n")) << value;
    }
}

TEST(ThumbnailerOptionsFile, SavingSetsTheThumbnailPathOnlyWhenTheFileCouldBeCreated)
{
    testsupport::TempTree tree;
    TThumbnailerOptions options;
    options.ThumbnailDirName = QStringLiteral("small");
    options::DestinationPaths paths;
    paths.ThumbnailSubDir = QStringLiteral("old/");

    // No "thumbnailer" directory: no file, no message, the path as it was.
    EXPECT_EQ(options::saveThumbnailerOptionsFile(tree.path("thumbnailer/ztoptions.cfg"), options, paths),
              options::WriteOutcome::NotCreated);
    EXPECT_FALSE(tree.exists("thumbnailer"));
    EXPECT_EQ(paths.ThumbnailSubDir, QStringLiteral("old/"));

    tree.mkdir("thumbnailer");
    EXPECT_EQ(options::saveThumbnailerOptionsFile(tree.path("thumbnailer/ztoptions.cfg"), options, paths),
              options::WriteOutcome::Written);
    // After a write, the path becomes the directory name with one "/" added, and the file's DDIR
    // line carries the same text.
    EXPECT_EQ(paths.ThumbnailSubDir, QStringLiteral("small/"));
    EXPECT_TRUE(tree.read("thumbnailer/ztoptions.cfg").contains("\r\nDDIR=small/\r\n"));
}

TEST(ThumbnailerOptionsFile, TellsTheThumbnailerWhereThePagesAndPicturesAre)
{
    testsupport::TempTree tree;
    // With these arguments, the file gets "/data/Pics/" as SDIR, "Holiday/2004" as PDIR, and the
    // directory name with a trailing "/" as DDIR.
    options::DestinationPaths paths =
        options::ComputeDestinationPaths(QStringLiteral("/data/Pics/Holiday/2004"), 3, QStringLiteral("thumbnails"));
    ASSERT_EQ(options::saveThumbnailerOptionsFile(tree.path("ztoptions.cfg"), TThumbnailerOptions(), paths),
              options::WriteOutcome::Written);
    EXPECT_TRUE(tree.read("ztoptions.cfg").startsWith(
        "[ZEMBAQPXTHUMBNAILER]\r\nSDIR=/data/Pics/\r\nPDIR=Holiday/2004\r\nDDIR=thumbnails/\r\nWIDT="));
}
