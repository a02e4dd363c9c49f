/*
 * Tests the path arithmetic behind the gallery's destination and the DirectoryLevels object that
 * offers three levels of a picture directory. DirectoryLevelName, IsRootDirectory and
 * ComputeDestinationPaths are checked as tables of inputs against expected strings.
 * DirectoryLevels is driven in the order the tests use: RefreshDirectoryLevels, setCheckedLevel,
 * then ComputeDestinationPaths or UpdateDirectoryLevels. Each refresh, computation and update
 * hands its paths to the SaveThumbnailerOptions callback.
 */
#include "options/DestinationPaths.h"
#include "generator/DirectoryLevels.h"

#include <QList>
#include <gtest/gtest.h>

using namespace generator;
using namespace options;

TEST(DestinationPaths, DirectoryLevelNamesCountFromTheEndUpToTheRoot)
{
    const struct {
        const char* path;
        int n;
        const char* expected;
    } cases[] = {
        {"/A/B/C", 1, "C/"}, {"/A/B/C", 2, "B/"}, {"/A/B/C", 3, "A/"}, {"/A/B/C", 4, "/"},
        {"/A/B/C", 5, ""},   {"/A/B/C/", 1, "C/"}, {"/A/B/C/", 4, "/"}, {"/A/B/C/", 5, ""},
        {"/", 1, "/"},       {"/", 2, ""},         {"/A/B/C", 0, ""},   {"", 1, ""},
        {"/Tom & Jerry", 1, "Tom & Jerry/"},       {"/a\\b", 1, "a\\b/"},
    };
    // Level 1 is the last component with a slash added; counting upward, the level just past the
    // top component gives "/". Any further level, level 0 or an empty path gives empty. A trailing
    // slash adds no level, so /A/B/C/ at level 1 is still C/.
    for (const auto& c : cases)
        EXPECT_EQ(DirectoryLevelName(QString::fromUtf8(c.path), c.n), QString::fromUtf8(c.expected))
            << c.path << " level " << c.n;
}

TEST(DestinationPaths, OnlyTheSlashItselfIsARoot)
{
    EXPECT_TRUE(IsRootDirectory(QStringLiteral("/")));
    for (const char* s : {"/A", "", "//", "c:/", "C:\\"})
        EXPECT_FALSE(IsRootDirectory(QString::fromLatin1(s))) << s;
}

// For level n the pages directory is the ancestor n-1 steps up with a trailing slash, and
// PictureSubPath is the rest down to the pictures. PictureSubDir is the same without its last
// slash, and ThumbnailBaseDir equals PagesDir. ThumbnailSubDir is the thumbnail name plus a slash,
// or just "/" for an empty name. Example: /Pics/Holiday/2004 at level 3 gives /Pics/ and
// Holiday/2004/.
TEST(DestinationPaths, EachLevelGivesPagesDirAndTheWayDownToThePictures)
{
    const struct {
        const char* dir;
        int level;
        const char* thumbDir;
        DestinationPaths expected;
    } cases[] = {
        {"/Pics/Holiday/2004", 1, "thumbnails",
         {"/Pics/Holiday/2004/", "", "/Pics/Holiday/2004/", "", "thumbnails/"}},
        {"/Pics/Holiday/2004", 2, "thumbnails",
         {"/Pics/Holiday/", "2004/", "/Pics/Holiday/", "2004", "thumbnails/"}},
        {"/Pics/Holiday/2004", 3, "thumbnails",
         {"/Pics/", "Holiday/2004/", "/Pics/", "Holiday/2004", "thumbnails/"}},
        // The directory list may hand over a trailing "/" or doubled ones: the same paths.
        {"/Pics//Holiday/2004/", 3, "thumbnails",
         {"/Pics/", "Holiday/2004/", "/Pics/", "Holiday/2004", "thumbnails/"}},
        {"/Pics", 2, "t", {"/", "Pics/", "/", "Pics", "t/"}},
        {"/", 1, "thumbnails", {"/", "", "/", "", "thumbnails/"}},
        {"/Pics/Holiday/2004", 1, "", {"/Pics/Holiday/2004/", "", "/Pics/Holiday/2004/", "", "/"}},
    };
    for (const auto& c : cases) {
        const DestinationPaths paths = ComputeDestinationPaths(QString::fromUtf8(c.dir), c.level,
                                                               QString::fromUtf8(c.thumbDir));
        EXPECT_EQ(paths.PagesDir, c.expected.PagesDir) << c.dir << " level " << c.level;
        EXPECT_EQ(paths.PictureSubPath, c.expected.PictureSubPath) << c.dir << " level " << c.level;
        EXPECT_EQ(paths.ThumbnailBaseDir, c.expected.ThumbnailBaseDir) << c.dir << " level " << c.level;
        EXPECT_EQ(paths.PictureSubDir, c.expected.PictureSubDir) << c.dir << " level " << c.level;
        EXPECT_EQ(paths.ThumbnailSubDir, c.expected.ThumbnailSubDir) << c.dir << " level " << c.level;
    }
}

// Level k's caption is DirectoryLevelName for k, and a level is enabled only when its caption is
// neither empty nor "/": /Pics/Holiday enables levels 1 and 2 but not level 3, whose caption is
// "/".
TEST(DirectoryLevels, CaptionsAndEnablingFollowThePictureDirectory)
{
    const struct {
        const char* dir;
        const char* captions[3];
        bool enabled[3];
    } cases[] = {
        {"/Pics/Holiday/2004", {"2004/", "Holiday/", "Pics/"}, {true, true, true}},
        {"/Pics/Holiday", {"Holiday/", "Pics/", "/"}, {true, true, false}},
        {"/Pics", {"Pics/", "/", ""}, {true, false, false}},
        {"/", {"/", "", ""}, {false, false, false}},
    };
    for (const auto& c : cases) {
        DirectoryLevels levels;
        levels.RefreshDirectoryLevels(QString::fromUtf8(c.dir), QStringLiteral("thumbnails"));
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(levels.caption(k), QString::fromUtf8(c.captions[k - 1])) << c.dir << " level " << k;
            EXPECT_EQ(levels.isEnabled(k), c.enabled[k - 1]) << c.dir << " level " << k;
        }
    }
}

// For the root, level 1 stays checked although disabled, so paths() still yields "/" as the pages
// directory.
TEST(DirectoryLevels, RootDirectoryStaysCheckedButDisabled)
{
    DirectoryLevels levels;
    levels.RefreshDirectoryLevels(QStringLiteral("/"), QStringLiteral("thumbnails"));
    EXPECT_EQ(levels.checkedLevel(), 1);
    EXPECT_FALSE(levels.isEnabled(1));
    EXPECT_EQ(levels.paths().PagesDir, QStringLiteral("/"));
}

TEST(DirectoryLevels, LevelIsKeptForTheSameDirectoryAndResetForAnother)
{
    DirectoryLevels levels;
    const QString holiday = QStringLiteral("/Pics/Holiday/2004");
    const QString thumbs = QStringLiteral("thumbnails");
    levels.RefreshDirectoryLevels(holiday, thumbs);
    // The paths follow the new level once ComputeDestinationPaths runs: level 3 of
    // /Pics/Holiday/2004 gives /Pics/.
    levels.setCheckedLevel(3);
    levels.ComputeDestinationPaths(holiday, thumbs);
    EXPECT_EQ(levels.paths().PagesDir, QStringLiteral("/Pics/"));

    levels.RefreshDirectoryLevels(holiday, thumbs);  // panel closed and opened again
    EXPECT_EQ(levels.checkedLevel(), 3);
    EXPECT_EQ(levels.paths().PictureSubPath, QStringLiteral("Holiday/2004/"));

    // The run's update keeps the level even for another directory; a refresh does not.
    levels.UpdateDirectoryLevels(QStringLiteral("/Other/Sub/Dir"), thumbs);
    EXPECT_EQ(levels.checkedLevel(), 3);
    EXPECT_EQ(levels.paths().PagesDir, QStringLiteral("/Other/"));
    // The update leaves lastLevelsDirectory at the directory of the last refresh.
    EXPECT_EQ(levels.lastLevelsDirectory(), holiday);

    // A refresh for a directory other than the last refreshed one resets the level to 1.
    // Refreshing /Pics/Holiday/2004 afterwards resets it again, since the last refreshed directory
    // is now /Other/Sub/Dir.
    levels.RefreshDirectoryLevels(QStringLiteral("/Other/Sub/Dir"), thumbs);
    EXPECT_EQ(levels.checkedLevel(), 1);
    levels.setCheckedLevel(2);
    levels.RefreshDirectoryLevels(holiday, thumbs);
    EXPECT_EQ(levels.checkedLevel(), 1);
    EXPECT_EQ(levels.paths().PagesDir, QStringLiteral("/Pics/Holiday/2004/"));
}

TEST(DirectoryLevels, EveryComputationHandsThePathsToTheThumbnailerOptions)
{
    DirectoryLevels levels;
    QList<DestinationPaths> saved;
    // Collects each DestinationPaths handed over, in call order.
    levels.SaveThumbnailerOptions = [&](const DestinationPaths& p) { saved << p; };
    const QString dir = QStringLiteral("/Pics/Holiday/2004");
    levels.RefreshDirectoryLevels(dir, QStringLiteral("thumbnails"));
    levels.setCheckedLevel(2);
    levels.ComputeDestinationPaths(dir, QStringLiteral("thumbnails"));
    levels.UpdateDirectoryLevels(dir, QStringLiteral("thumbs"));
    // Three hand-overs, one each for the refresh, the computation and the update; setCheckedLevel
    // hands nothing over. saved[1] is the level-2 computation, and saved[2] carries the new
    // thumbnail name.
    ASSERT_EQ(saved.size(), 3);
    EXPECT_EQ(saved[1].ThumbnailBaseDir, QStringLiteral("/Pics/Holiday/"));
    EXPECT_EQ(saved[1].PictureSubDir, QStringLiteral("2004"));
    EXPECT_EQ(saved[2].ThumbnailSubDir, QStringLiteral("thumbs/"));
}
