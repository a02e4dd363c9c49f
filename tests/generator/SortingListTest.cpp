// Sorting-list files and the page-label column of the sorting-list window.
#include "generator/SortingList.h"
#include "support/FileSizeLimit.h"
#include "support/SyncRecorder.h"
#include "support/TempTree.h"

#include <gtest/gtest.h>

using namespace generator;

TEST(SortingListFile, WritesOneLinePerEntryEachEndedByCrLf)
{
    testsupport::TempTree tree;
    QStringList synced;
    bool written = false;
    {
        // The recorder lives only around this one write, so the syncs it captures are that write's
        // alone.
        const testsupport::SyncRecorder recorder;
        written = WriteSortingList(tree.path("x.vulist"), {"b.jpg", "a.jpg"});
        synced = recorder.syncs();
    }
    ASSERT_TRUE(written);
    // The file is synced first and then its folder. The folder is the tree path without its last
    // character, the separator that tree.path() ends with.
    EXPECT_EQ(synced, (QStringList{"file " + tree.path("x.vulist"), "folder " + tree.path().chopped(1)}))
        << "a sorting list is the user's work";
    // Entries keep the order given, with no sorting, and the last one is ended by CR LF as well.
    EXPECT_EQ(tree.read("x.vulist"), QByteArray("b.jpg\r\na.jpg\r\n"));
    // An empty list still creates the file, with no bytes in it.
    ASSERT_TRUE(WriteSortingList(tree.path("empty.vulist"), {}));
    ASSERT_TRUE(tree.exists("empty.vulist"));
    EXPECT_EQ(tree.read("empty.vulist"), QByteArray());
    ASSERT_TRUE(WriteSortingList(tree.path("u.vulist"), {QStringLiteral("K\u00E4se.jpg")}));
    // A non-ASCII name is written as UTF-8, with no byte order mark before it.
    EXPECT_EQ(tree.read("u.vulist"), QByteArray("K\xC3\xA4se.jpg\r\n"));
}

TEST(SortingListFile, ReadsEveryLineWhateverTheLineEndsAndEncoding)
{
    struct Case { const char* name; QByteArray bytes; QStringList entries; };
    // CR LF, LF and a lone CR each end a line. A blank line between entries is kept as an empty
    // entry, but the final line end adds none, and an unended last line still counts. Bytes that
    // form valid UTF-8 are read as UTF-8, and the Windows-1252 case shows the other bytes read in
    // that encoding.
    const Case cases[] = {
        {"CrLf with an empty line", "c.jpg\r\n\r\na.jpg\r\n", {"c.jpg", "", "a.jpg"}},
        {"Lf, last line unended", "c.jpg\na.jpg", {"c.jpg", "a.jpg"}},
        {"Lone Cr", "c.jpg\ra.jpg\r", {"c.jpg", "a.jpg"}},
        {"Windows-1252", "K\xE4se.jpg\r\n\x80.jpg\r\n", {QStringLiteral("K\u00E4se.jpg"), QStringLiteral("\u20AC.jpg")}},
        {"UTF-8", "K\xC3\xA4se.jpg\r\n", {QStringLiteral("K\u00E4se.jpg")}},
        {"Empty file", "", {}},
        {"Names not checked against any directory", "nowhere.jpg\r\n", {"nowhere.jpg"}},
    };
    for (const auto& c : cases) {
        testsupport::TempTree tree;
        const auto read = ReadSortingList(tree.write("l.vulist", c.bytes));
        ASSERT_TRUE(read) << c.name;
        EXPECT_EQ(read->entries, c.entries) << c.name;
        EXPECT_EQ(read->dropped, 0) << c.name;
    }
}

TEST(SortingListFile, EntriesThatLeadOutOfThePictureDirectoryAreDropped)
{
    testsupport::TempTree tree;
    // The NUL is appended as its own char because a string literal would stop there.
    const QByteArray bytes = QByteArray("../x.jpg\r\nsub/y.jpg\r\nok.jpg\r\n..\\z.jpg\r\n.\r\n..\r\n")
        + "/abs.jpg\r\nnul" + '\0' + ".jpg\r\n\r\n...jpg\r\n";
    const QString path = tree.write("l.vulist", bytes);
    const auto read = ReadSortingList(path);
    ASSERT_TRUE(read);
    // Only "/" separates directories here: "..\\z.jpg" is one name of the picture directory.
    EXPECT_EQ(read->entries, (QStringList{"ok.jpg", "..\\z.jpg", "", "...jpg"}));
    // Six entries are dropped: "../x.jpg", "sub/y.jpg", ".", "..", "/abs.jpg" and the name holding
    // a NUL. The blank line and "...jpg" stay.
    EXPECT_EQ(read->dropped, 6);
}

TEST(SortingListFile, AMissingListCannotBeReadAndAFailedWriteKeepsTheOldList)
{
    testsupport::TempTree tree;
    // Neither a missing path nor a directory counts as a readable list.
    EXPECT_FALSE(ReadSortingList(tree.path("missing.vulist")));
    EXPECT_FALSE(ReadSortingList(tree.mkdir("dir.vulist")));

    const QString path = tree.write("x.vulist", "old.jpg\r\n");
    {
        // Forty entries of "picture.jpg" plus CR LF take 40 x 13 = 520 bytes, far past the 64-byte
        // limit, so the write fails.
        testsupport::FileSizeLimit limit(64);
        EXPECT_FALSE(WriteSortingList(path, QStringList(40, QStringLiteral("picture.jpg"))));
    }
    EXPECT_EQ(tree.read("x.vulist"), QByteArray("old.jpg\r\n"));
    EXPECT_EQ(tree.files(), QStringList{"x.vulist"});  // no temporary file left
    // A missing parent directory is not created; the write just reports failure.
    EXPECT_FALSE(WriteSortingList(tree.path("no/such/dir/x.vulist"), {"a.jpg"}));
}

// Numbers with fewer than three digits are zero-padded; a longer number keeps all its digits.
TEST(PageLabels, PageNumbersArePaddedToThreeDigitsNeverCut)
{
    struct Case { qint64 n; const char* text; };
    for (const Case& c : {Case{1, "001"}, Case{42, "042"}, Case{123, "123"}, Case{1000, "1000"}})
        EXPECT_EQ(PadPageNumber(c.n), QLatin1String(c.text));
}

// The column always has 16 rows, and rows past the last entry hold a single space. A label is "P"
// plus the padded page number, prefixed by a band mark that cycles through none, "#" and "  #"
// each time the page changes.
TEST(PageLabels, BandsStepAtEveryChangeOfPageCountedFromTheTopRow)
{
    const QString b = QStringLiteral(" ");
    struct Case {
        const char* name;
        qint64 top, entries;
        int perPage;
        QStringList column;
    };
    // Worked for "Scrolled to the end": entries 10 to 19, three per page, fall on pages 4, 4, 5,
    // 5, 5, 6, 6, 6, 7, 7, and the bands restart at none for page 4.
    const Case cases[] = {
        {"One per page", 0, 5, 1,
         QStringList{"P001", "#P002", "  #P003", "P004", "#P005"} + QStringList(11, b)},
        {"Four per page", 0, 10, 4,
         QStringList{"P001", "P001", "P001", "P001", "#P002", "#P002", "#P002", "#P002", "  #P003",
                     "  #P003"} + QStringList(6, b)},
        // All on one page: each row shows its own position; the band still steps per row.
        {"All on one page", 0, 5, 12,
         QStringList{"P001", "#P002", "  #P003", "P004", "#P005"} + QStringList(11, b)},
        {"Empty list", 0, 0, 4, QStringList(16, b)},
        // Scrolled by three: the top row starts again with band 0.
        {"Scrolled", 3, 20, 1,
         QStringList{"P004", "#P005", "  #P006", "P007", "#P008", "  #P009", "P010", "#P011",
                     "  #P012", "P013", "#P014", "  #P015", "P016", "#P017", "  #P018", "P019"}},
        {"Scrolled to the end", 10, 20, 3,
         QStringList{"P004", "P004", "#P005", "#P005", "#P005", "  #P006", "  #P006", "  #P006",
                     "P007", "P007"} + QStringList(6, b)},
        // No pictures per page known yet: counted as one, never a division by zero.
        {"Zero per page", 0, 2, 0, QStringList{"P001", "#P002"} + QStringList(14, b)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageLabelColumn(c.top, c.entries, c.perPage), c.column) << c.name;
}
