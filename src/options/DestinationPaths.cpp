/*
 * Derives the gallery's directories from the picture directory by string work alone. The picture
 * path is normalised and its last directory names become the level captions. The captions below
 * the chosen level are cut off the end of the path to give the pages directory, and what was cut
 * becomes the way down to the pictures.
 */
#include "options/DestinationPaths.h"

#include "platform/Paths.h"

#include <QDir>
#include <QStringList>

namespace options {

QString DirectoryLevelName(const QString& path, int n)
{
    if (n < 1)
        return QString();
    // Empty parts are skipped, so "/a/b/" and "a//b" both give the names "a" and "b"; a leading
    // "/" yields no name of its own.
    const QStringList names = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const qsizetype count = names.size();
    // Example: for "/home/pics", n = 1 gives "pics/", n = 2 gives "home/", n = 3 gives "/" because
    // the path starts with "/", and n = 4 gives "".
    if (n <= count)
        return names.at(count - n) + QLatin1Char('/');
    // A relative path has no root level, so one level above its first name is "" as well.
    if (n == count + 1 && path.startsWith(QLatin1Char('/')))
        return QStringLiteral("/");
    return QString();
}

LevelCaptions DirectoryLevelNames(const QString& path)
{
    return {DirectoryLevelName(path, 1), DirectoryLevelName(path, 2), DirectoryLevelName(path, 3)};
}

bool IsRootDirectory(const QString& path)
{
    return path == QLatin1String("/");
}

QString NormalisedPictureDir(const QString& pictureDir)
{
    return QDir::cleanPath(pictureDir);
}

DestinationPaths ComputeDestinationPaths(const QString& pictureDir, int level,
                                         const QString& thumbnailDirName,
                                         const LevelCaptions& captions)
{
    const QString dir = NormalisedPictureDir(pictureDir);
    DestinationPaths paths;
    qsizetype cut = 0;
    // Level 1 and any level other than 2 or 3 cut nothing; the pages directory is then the picture
    // directory itself.
    if (level == 2) {
        cut = captions[0].size();
        paths.PictureSubPath = captions[0];
    } else if (level == 3) {
        // Example: "/home/user/pics" at level 3 has the captions "pics/" and "user/", 10
        // characters. Cutting 10 leaves "/home", so PagesDir is "/home/" and PictureSubPath is
        // "user/pics/".
        cut = captions[1].size() + captions[0].size();
        paths.PictureSubPath = captions[1] + captions[0];
    }
    // The captions end with "/", so the cut takes the "/" before them too; it comes back here.
    paths.PagesDir = platform::withTrailingSlash(dir.left(std::max<qsizetype>(dir.size() - cut, 0)));
    paths.ThumbnailBaseDir = paths.PagesDir;
    const QString withSlash = platform::withTrailingSlash(dir);
    if (withSlash.size() > paths.PagesDir.size()) {
        // Continuing the example: "/home/user/pics/" minus "/home/" is "user/pics/", and the chop
        // gives "user/pics". On level 1 both sizes are equal and the field stays empty.
        paths.PictureSubDir = withSlash.mid(paths.PagesDir.size());
        paths.PictureSubDir.chop(1);
    }
    paths.ThumbnailSubDir = thumbnailDirName + QLatin1Char('/');
    return paths;
}

DestinationPaths ComputeDestinationPaths(const QString& pictureDir, int level,
                                         const QString& thumbnailDirName)
{
    // The captions are taken from the normalised path, so they match the string that the other
    // overload cuts.
    return ComputeDestinationPaths(pictureDir, level, thumbnailDirName,
                                   DirectoryLevelNames(NormalisedPictureDir(pictureDir)));
}

}  // namespace options
