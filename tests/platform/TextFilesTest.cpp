/*
 * Reads and writes line-based text files and checks how their encoding and byte order marks
 * survive a round trip, how text splits into lines, how files are copied or newly created, and
 * what the clock returns. readTextLines reports the encoding it found, and writeTextLines can be
 * given that encoding back, so a file read as Windows-1252 is written out unchanged. Each test
 * works in a fresh TempTree folder, and FileSizeLimit makes a write fail part-way so the cleanup
 * after a cut-off write can be checked.
 */
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/TextFiles.h"
#include "support/CaseName.h"
#include "support/FileSizeLimit.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

using platform::TextEncoding;

TEST(TextFiles, InvalidUtf8IsReadAsWindows1252AndWrittenBackByteForByte)
{
    testsupport::TempTree tree;
    // 0xE4 "ä", 0x80 the euro sign, 0x9F "Ÿ": none of them valid UTF-8 on their own.
    const QByteArray original("<p>K\xE4se \x80 \x9F</p>\r\nsecond\r\n");
    const QString path = tree.write("t.html", original);
    auto file = platform::readTextLines(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->encoding, TextEncoding::Windows1252);
    EXPECT_EQ(file->lines.at(0), QStringLiteral("<p>K\u00E4se \u20AC \u0178</p>"));
    ASSERT_TRUE(platform::writeTextLines(tree.path("copy.html"), file->lines,
                                         platform::Durability::UserWork, file->encoding));
    EXPECT_EQ(tree.read("copy.html"), original);
}

namespace {
// The lines handed to writeTextLines, and the exact bytes expected on disk.
struct MarkCase {
    const char* name;
    QStringList lines;
    QByteArray bytes;  // as written
    friend void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }
};

class WrittenLines : public ::testing::TestWithParam<MarkCase> {};

// No encoding is passed to writeTextLines here, and the expected bytes are UTF-8 with "\r\n" after
// each line. Reading the file back must give the same lines, marks included.
TEST_P(WrittenLines, ReadBackAsTheLinesThatWereWritten)
{
    const MarkCase& c = GetParam();
    testsupport::TempTree tree;
    ASSERT_TRUE(platform::writeTextLines(tree.path("x.vulist"), c.lines, platform::Durability::Regenerable));
    ASSERT_TRUE(tree.exists("x.vulist"));
    EXPECT_EQ(tree.read("x.vulist"), c.bytes);
    const auto file = platform::readTextLines(tree.path("x.vulist"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->lines, c.lines);
}

// A mark is added in front only when the first line starts with U+FEFF, and reading drops exactly
// one leading mark. A U+FEFF on a later line is written as its plain UTF-8 bytes with nothing
// added.
INSTANTIATE_TEST_SUITE_P(
    ByteOrderMarks, WrittenLines,
    ::testing::Values(
        MarkCase{"plain", {"d.jpg"}, "d.jpg\r\n"},
        // A first character U+FEFF is a name's own: one mark in front keeps it.
        MarkCase{"first line starts with FEFF", {QStringLiteral("\uFEFFd.jpg"), "e.jpg"},
                 "\xEF\xBB\xBF\xEF\xBB\xBF" "d.jpg\r\ne.jpg\r\n"},
        MarkCase{"first line is FEFF alone", {QStringLiteral("\uFEFF")}, "\xEF\xBB\xBF\xEF\xBB\xBF\r\n"},
        MarkCase{"FEFF later on", {"d.jpg", QStringLiteral("\uFEFFe.jpg")}, "d.jpg\r\n\xEF\xBB\xBF" "e.jpg\r\n"}),
    testsupport::CaseName());
}  // namespace

// The leading mark is not returned as text of the first line, but byteOrderMark records that it
// was there.
TEST(TextFiles, AByteOrderMarkFromElsewhereIsNotPartOfTheFirstLine)
{
    testsupport::TempTree tree;
    const QString path = tree.write("list.vulist", "\xEF\xBB\xBF" "a.jpg\r\nb.jpg\r\n");
    const auto file = platform::readTextLines(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->lines, (QStringList{"a.jpg", "b.jpg"}));
    EXPECT_TRUE(file->byteOrderMark);
}

// U+4E2D (decimal 20013) has no Windows-1252 byte, so it becomes "&#20013;". "ä" has one, so it
// stays the single byte 0xE4.
TEST(TextFiles, CharactersWindows1252CannotHoldBecomeNumericReferences)
{
    EXPECT_EQ(platform::encodeText(QStringLiteral("a\u4E2Db\u00E4"), TextEncoding::Windows1252),
              QByteArray("a&#20013;b\xE4"));
}

// "\r", "\n" and "\r\n" each end a line. A final break adds no empty line, so "\r\n" alone is one
// empty line and "" is none, while "\n\n" in the middle keeps the empty line between them.
TEST(TextFiles, LinesSplitAtEveryKindOfBreakWithoutATrailingEmptyLine)
{
    struct Case { const char* text; QStringList lines; };
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\nb", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::splitLines(QString::fromUtf8(c.text)), c.lines) << c.text;
}

// A third argument of true refuses an existing target, so the first call fails and "old" stays. A
// missing source fails without leaving out/b.css or any other file in "out".
TEST(Files, CopyReplacesUnlessToldNotToAndNeverLeavesAPartialCopy)
{
    testsupport::TempTree tree;
    const QString source = tree.write("a.css", "body{}");
    const QString target = tree.write("out/a.css", "old");
    EXPECT_FALSE(platform::CopyFile(source, target, true));
    EXPECT_EQ(tree.read("out/a.css"), QByteArray("old"));
    EXPECT_TRUE(platform::CopyFile(source, target, false));
    EXPECT_EQ(tree.read("out/a.css"), QByteArray("body{}"));
    EXPECT_FALSE(platform::CopyFile(tree.path("missing.css"), tree.path("out/b.css"), false));
    EXPECT_EQ(tree.files("out"), QStringList{"a.css"});
}

// writeNewFile has three outcomes: Written, Exists (the file is left as it was), and Failed, both
// for a missing folder and for a write cut off by the 100-byte limit on a 1000-byte page.
TEST(Files, NewFileIsWrittenWholeOrNotAtAllAndAnExistingOneIsLeftAlone)
{
    testsupport::TempTree tree;
    EXPECT_EQ(platform::writeNewFile(tree.path("page.html"), "new page"), platform::NewFile::Written);
    ASSERT_TRUE(tree.exists("page.html"));
    EXPECT_EQ(tree.read("page.html"), QByteArray("new page"));
    EXPECT_EQ(platform::writeNewFile(tree.path("page.html"), "other"), platform::NewFile::Exists);
    EXPECT_EQ(tree.read("page.html"), QByteArray("new page"));
    EXPECT_EQ(platform::writeNewFile(tree.path("no/such/dir/page.html"), "x"), platform::NewFile::Failed);
    {
        testsupport::FileSizeLimit limit(100);
        EXPECT_EQ(platform::writeNewFile(tree.path("big.html"), QByteArray(1000, 'x')), platform::NewFile::Failed);
    }
    EXPECT_EQ(tree.files(), QStringList{"page.html"});  // the cut-off page was removed
}

// The two clock reads happen one after the other, so up to 2 seconds apart is allowed. The offset
// and the local time of day are checked as well, so a UTC time would fail wherever the local
// offset is not zero.
TEST(Clock, NowIsTheSystemsLocalTimeWithItsOffset)
{
    const QDateTime ours = platform::currentDateTime();
    const QDateTime system = QDateTime::currentDateTime();
    EXPECT_LE(std::abs(ours.secsTo(system)), 2);
    EXPECT_EQ(ours.offsetFromUtc(), system.offsetFromUtc());
    EXPECT_LE(std::abs(ours.time().secsTo(system.time())), 2);  // the local clock face
}
