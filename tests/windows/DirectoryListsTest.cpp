// The drive, directory and file lists: the order in which they report a change of directory,
// and what the directory list shows.
#include "support/TempTree.h"
#include "windows/controls/DirectoryLists.h"

#include <gtest/gtest.h>

using namespace controls;

namespace {
// The expected order traces each step. Entering one reports its files and then the directory.
// two/../one resolves to the same directory and reports nothing. The missing three returns false
// and leaves one in place. Entering two reports b.jpg and then the directory. dirs.Update reports
// only the directory, and files.Update reports only the files.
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
    // The trailing slash passed in is dropped from Directory().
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
    // Setting the drive moves the directory list to "/". That produces the file report and the
    // directory report first, and the drive's own report comes last.
    drives.setDrive(QStringLiteral("/"));
    EXPECT_EQ(dirs.Directory(), QStringLiteral("/"));
    ASSERT_EQ(order.size(), 3);
    EXPECT_TRUE(order[0].startsWith(QStringLiteral("files")));
    EXPECT_EQ(order.mid(1), (QStringList{"directory", "drive"}));
    EXPECT_EQ(drives.Drive(), QStringLiteral("/"));
    EXPECT_EQ(drives.itemText(0), QStringLiteral("/"));
}

// The list starts with the root and walks down the chain of parents to top. Then come top's
// subdirectories, with A before b. The current row is top itself, three from the end.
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
