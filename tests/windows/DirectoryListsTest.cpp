// The drive, directory and file lists: their order, masks and what they leave out, and the
// order in which they report a change of directory.
#include "support/TempTree.h"
#include "windows/controls/DirectoryLists.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace controls;

namespace {
struct MaskCase {
    const char* name;
    const char* mask;
    bool matches;
    friend void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name << " " << c.mask; }
};

class FileMask : public ::testing::TestWithParam<MaskCase> {};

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
    EXPECT_EQ(listSubdirectories(tree.path()), (QStringList{"folder.jpg", "Sub"}));
    EXPECT_TRUE(listFiles(tree.path(QStringLiteral("missing")), QStringLiteral("*.jpg")).isEmpty());
}

TEST(DirectoryListBox, ReReadsTheFileListBeforeItReportsItsOwnChangeAndNothingForTheSameDirectory)
{
    testsupport::TempTree tree;
    tree.write(QStringLiteral("one/a.jpg"), "x");
    tree.write(QStringLiteral("two/b.jpg"), "x");
    TFileListBox files;
    files.setMask(QStringLiteral("*.jpg"));
    TDirectoryListBox dirs;
    dirs.setFileList(&files);
    TDriveComboBox drives;
    drives.setDirList(&dirs);
    QStringList order;
    QObject::connect(&files, &TFileListBox::OnChange, [&] { order << "files " + files.Items().join(','); });
    QObject::connect(&dirs, &TDirectoryListBox::OnChange, [&] { order << "directory"; });
    QObject::connect(&drives, &TDriveComboBox::OnChange, [&] { order << "drive"; });

    ASSERT_TRUE(dirs.setDirectory(tree.path(QStringLiteral("one/"))));
    EXPECT_EQ(dirs.Directory(), tree.path(QStringLiteral("one")));
    ASSERT_TRUE(dirs.setDirectory(tree.path(QStringLiteral("two/../one"))));
    EXPECT_FALSE(dirs.setDirectory(tree.path(QStringLiteral("three"))));
    EXPECT_EQ(dirs.Directory(), tree.path(QStringLiteral("one")));
    dirs.setDirectory(tree.path(QStringLiteral("two")));
    dirs.Update();
    files.Update();
    EXPECT_EQ(order, (QStringList{"files a.jpg", "directory", "files b.jpg", "directory", "directory",
                                  "files b.jpg"}));

    // A drive moves the directory list, with its reports, before the drive box reports.
    order.clear();
    drives.setDrive(QStringLiteral("/"));
    EXPECT_EQ(dirs.Directory(), QStringLiteral("/"));
    ASSERT_EQ(order.size(), 3);
    EXPECT_TRUE(order[0].startsWith(QStringLiteral("files")));
    EXPECT_EQ(order.mid(1), (QStringList{"directory", "drive"}));
    EXPECT_EQ(drives.Drive(), QStringLiteral("/"));
    EXPECT_EQ(drives.itemText(0), QStringLiteral("/"));
}

TEST(DirectoryListBox, ShowsTheChainOfParentsAndThenTheSubdirectories)
{
    testsupport::TempTree tree;
    tree.mkdir(QStringLiteral("top/b"));
    tree.mkdir(QStringLiteral("top/A"));
    TDirectoryListBox dirs;
    ASSERT_TRUE(dirs.setDirectory(tree.path(QStringLiteral("top"))));
    QStringList shown;
    for (int i = 0; i < dirs.count(); ++i)
        shown << dirs.item(i)->data(Qt::UserRole).toString();
    ASSERT_GE(shown.size(), 4);
    EXPECT_EQ(shown.front(), QStringLiteral("/"));
    EXPECT_EQ(shown.mid(shown.size() - 3),
              (QStringList{tree.path(QStringLiteral("top")), tree.path(QStringLiteral("top/A")),
                           tree.path(QStringLiteral("top/b"))}));
    EXPECT_EQ(dirs.currentRow(), shown.size() - 3);
}
}  // namespace
