#pragma once
// Where a gallery goes: the pages directory (the picture directory or one or two levels above
// it), the way from there down to the pictures, and the thumbnail directory. All directory
// paths end with "/"; links in pages use these forms.
#include <QString>

namespace generator {

struct DestinationPaths {
    QString PagesDir;          // ends with "/"
    QString PictureSubPath;    // relative, ends with "/"; "" on level 1
    QString ThumbnailBaseDir;  // ends with "/"
    QString PictureSubDir;     // PictureSubPath without a "/" at either end
    QString ThumbnailSubDir;   // the thumbnail directory name with a trailing "/"
    bool operator==(const DestinationPaths&) const = default;
};

// The N-th directory name of `path` counted from its end, with a trailing "/".
QString DirectoryLevelName(const QString& path, int n);

// True for the filesystem root "/" (the analogue of a drive root).
bool IsRootDirectory(const QString& path);

// The paths for a picture directory, the chosen level (1 = the picture directory itself,
// 2 and 3 one and two levels above) and the thumbnail directory name.
DestinationPaths ComputeDestinationPaths(const QString& pictureDir, int level,
                                         const QString& thumbnailDirName);

}  // namespace generator
