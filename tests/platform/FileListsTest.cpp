// The file lists of a directory: their order, their masks and what they leave out.
#include "platform/FileLists.h"
#include "support/TempTree.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

using namespace platform;

namespace {
// A file name, a mask, and whether matchesMask must accept the pair. PrintTo shows both name and
// mask, so a failing case can be told apart in the output.
struct MaskCase {
    const char* name;
    const char* mask;
    bool matches;
    friend void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name << " " << c.mask; }
};

class FileMask : public ::testing::TestWithParam<MaskCase> {};

// From the cases: "*" may match an empty stem (".jpg" matches "*.jpg"), "*.*" needs a dot so
// "noext" fails, "?" takes exactly one character, and only ASCII letters fold, so "ÄPFEL.JPG" does
// not match "äpfel.jpg".
TEST_P(FileMask, MatchesIgnoringTheCaseOfAsciiLetters)
{
    const MaskCase& c = GetParam();
    EXPECT_EQ(matchesMask(QString::fromUtf8(c.name), QString::fromUtf8(c.mask)), c.matches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileMask,
    ::testing::Values(MaskCase{"pic.jpg", "*.jpg", true}, MaskCase{"PIC.JPG", "*.jpg", true},
                      MaskCase{"a.b.Jpg", "*.jpg", true}, MaskCase{"pic.jpeg", "*.jpg", false},
                      MaskCase{"pic.jpg.txt", "*.jpg", false}, MaskCase{"jpg", "*.jpg", false},
                      MaskCase{".jpg", "*.jpg", true}, MaskCase{"index.HTML", "*.html", true},
                      MaskCase{"list.vulist", "*.vulist", true}, MaskCase{"noext", "*.*", false},
                      MaskCase{"a1.txt", "a?.txt", true}, MaskCase{"a12.txt", "a?.txt", false},
                      MaskCase{"ÄPFEL.JPG", "äpfel.jpg", false}));

// fileNameLess goes straight into std::sort, so it must be a strict weak order. "img10.jpg" sorts
// before "img2.jpg" because '1' is below '2' when compared code unit by code unit.
TEST(FileListOrder, FoldsAsciiCaseThenComparesOrdinallyWithoutNumberOrder)
{
    QStringList names{"img2.jpg", "B.jpg", "a.jpg", "img10.jpg", "_x.jpg", "Zeta.jpg", "äb.jpg",
                      "A.jpg",    "z.jpg"};
    std::sort(names.begin(), names.end(), fileNameLess);
    // Folded to lower case, "_" (0x5F) comes before the letters; "ä" after every ASCII
    // character; names equal but for case keep one fixed order.
    EXPECT_EQ(names, (QStringList{"_x.jpg", "A.jpg", "a.jpg", "B.jpg", "img10.jpg", "img2.jpg",
                                  "z.jpg", "Zeta.jpg", "äb.jpg"}));
}

// shorter is a prefix of longer once ASCII case is ignored. Both directions are checked so the
// order stays strict.
struct PrefixCase {
    const char* shorter;
    const char* longer;
    friend void PrintTo(const PrefixCase& c, std::ostream* os) { *os << c.shorter << " < " << c.longer; }
};

class FileListPrefix : public ::testing::TestWithParam<PrefixCase> {};

// A name comes before every longer name that starts with it, whatever the letter case.
TEST_P(FileListPrefix, ANameComesBeforeTheLongerNamesStartingWithIt)
{
    const QString shorter = QString::fromUtf8(GetParam().shorter);
    const QString longer = QString::fromUtf8(GetParam().longer);
    EXPECT_TRUE(fileNameLess(shorter, longer));
    EXPECT_FALSE(fileNameLess(longer, shorter));
}

// "" before "a" puts the empty name first. "a"/"Ab" and "A"/"ab" show that the prefix rule holds
// when the case differs in the shared part, and "ä"/"äb" shows it for non-ASCII names.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileListPrefix,
    ::testing::Values(PrefixCase{"Holiday", "Holiday 2"}, PrefixCase{"a", "Ab"},
                      PrefixCase{"A", "ab"}, PrefixCase{"", "a"}, PrefixCase{"ä", "äb"}));

// The files are created out of order, so the result must come from the name order rather than the
// order the directory hands them back.
TEST(FileListing, ListsANameBeforeTheLongerNamesStartingWithIt)
{
    testsupport::TempTree tree;
    for (const char* name : {"Holiday 2", "Ab", "Holiday", "a"})
        tree.write(QString::fromLatin1(name), "x");
    EXPECT_EQ(listFiles(tree.path(), QStringLiteral("*")),
              (QStringList{"a", "Ab", "Holiday", "Holiday 2"}));
}

// The expected lists show several rules: the mask ignores case ("b.JPG" is listed), names starting
// with "." are left out, a directory named "folder.jpg" is not listed as a file, and a symbolic
// link to a file is listed.
TEST(FileListing, ListsMatchingRegularFilesAndLinksButNoHiddenNamesOrDirectories)
{
    testsupport::TempTree tree;
    for (const char* name : {"b.JPG", "a.jpg", ".hidden.jpg", "c.jpeg", "notes.txt"})
        tree.write(QString::fromLatin1(name), "x");
    tree.mkdir(QStringLiteral("folder.jpg"));
    tree.mkdir(QStringLiteral(".cache"));
    tree.mkdir(QStringLiteral("Sub"));
    ASSERT_TRUE(QFile::link(tree.path(QStringLiteral("a.jpg")), tree.path(QStringLiteral("link.jpg"))));
    EXPECT_EQ(listFiles(tree.path(), QStringLiteral("*.jpg")),
              (QStringList{"a.jpg", "b.JPG", "link.jpg"}));
    // "folder.jpg" comes before "Sub" because 'f' sorts below 's' after folding.
    EXPECT_EQ(listSubdirectories(tree.path()), (QStringList{"folder.jpg", "Sub"}));
    // A directory that does not exist gives an empty list, not an error.
    EXPECT_TRUE(listFiles(tree.path(QStringLiteral("missing")), QStringLiteral("*.jpg")).isEmpty());
}

}  // namespace
