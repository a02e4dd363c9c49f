#pragma once
// Where a gallery goes: the pages directory (the picture directory or one or two levels above
// it), the way from there down to the pictures, and the thumbnail directory. All directory
// paths end with "/"; links in pages use these forms. Pure string logic: nothing here touches
// the file system or fails.
#include <QString>

#include <array>

namespace options {

struct DestinationPaths {
    QString PagesDir;          // ends with "/"
    QString PictureSubPath;    // relative, ends with "/"; "" on level 1
    QString ThumbnailBaseDir;  // ends with "/"
    QString PictureSubDir;     // PictureSubPath without a "/" at either end
    QString ThumbnailSubDir;   // the thumbnail directory name with a trailing "/"
    bool operator==(const DestinationPaths&) const = default;
};

// The captions of the three levels: the names of the picture directory and of its parent and
// grandparent, each with a trailing "/"; "/" for the root, "" above it.
using LevelCaptions = std::array<QString, 3>;

// The N-th directory name of `path` counted from its end, with a trailing "/". The level just
// above the last name is the root "/", every higher level "". A trailing "/" of the path is
// ignored.
QString DirectoryLevelName(const QString& path, int n);

// The three captions of `path`.
LevelCaptions DirectoryLevelNames(const QString& path);

// True for the filesystem root "/" (the analogue of a drive root).
bool IsRootDirectory(const QString& path);

// The picture directory as the levels read it: "." and ".." resolved, doubled "/" joined, no
// trailing "/" except for the root itself.
QString NormalisedPictureDir(const QString& pictureDir);

// The paths for the picture directory, the checked level (1 = the picture directory itself, 2
// and 3 one and two levels above) and the thumbnail directory name. `PagesDir` is the
// directory cut by as many characters as the captions below the level have.
DestinationPaths ComputeDestinationPaths(const QString& pictureDir, int level,
                                         const QString& thumbnailDirName,
                                         const LevelCaptions& captions);

// The same with the captions of `pictureDir` itself.
DestinationPaths ComputeDestinationPaths(const QString& pictureDir, int level,
                                         const QString& thumbnailDirName);

}  // namespace options
