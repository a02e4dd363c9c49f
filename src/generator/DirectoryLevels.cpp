/*
 * Keeps the level captions, their enabling and the checked level in step with the picture
 * directory, and recomputes the destination paths after each change.
 */
#include "generator/DirectoryLevels.h"

namespace generator {

void DirectoryLevels::setCaptions(const QString& dir)
{
    captions_ = options::DirectoryLevelNames(dir);
    // A disabled level may stay checked: a root picture directory keeps level 1.
    for (size_t i = 0; i < captions_.size(); ++i)
        enabled_[i] = !captions_[i].isEmpty() && !options::IsRootDirectory(captions_[i]);
}

void DirectoryLevels::RefreshDirectoryLevels(const QString& pictureDir,
                                             const QString& thumbnailDirName)
{
    const QString dir = options::NormalisedPictureDir(pictureDir);
    setCaptions(dir);
    // The comparison happens before lastLevelsDirectory_ is updated; an update never touches that
    // record, so a later refresh compares with the last refreshed directory.
    if (dir != lastLevelsDirectory_)
        checkedLevel_ = 1;
    ComputeDestinationPaths(dir, thumbnailDirName);
    lastLevelsDirectory_ = dir;
}

void DirectoryLevels::UpdateDirectoryLevels(const QString& pictureDir,
                                            const QString& thumbnailDirName)
{
    const QString dir = options::NormalisedPictureDir(pictureDir);
    setCaptions(dir);
    ComputeDestinationPaths(dir, thumbnailDirName);
}

const options::DestinationPaths& DirectoryLevels::ComputeDestinationPaths(const QString& pictureDir,
                                                                 const QString& thumbnailDirName)
{
    // The captions are those of the last setCaptions, so a refresh or update must come before a
    // direct call.
    paths_ = options::ComputeDestinationPaths(pictureDir, checkedLevel_, thumbnailDirName,
                                                captions_);
    if (SaveThumbnailerOptions)
        SaveThumbnailerOptions(paths_);
    return paths_;
}

}  // namespace generator
