#pragma once
// The directory-level choice of the main window: the three level captions, which of them can be
// chosen, the checked level and the picture directory it was chosen for, and the destination
// paths computed from them. Owned by the main window for the life of the program; the level
// radio buttons show its captions and call it. Nothing here fails; the hook that writes the
// thumbnailer options file reports nothing back.
#include "options/DestinationPaths.h"

#include <functional>

namespace generator {

class DirectoryLevels {
public:
    // Called at the end of every computation with the new paths (the thumbnailer options
    // file is rewritten there). May be empty.
    std::function<void(const options::DestinationPaths&)> SaveThumbnailerOptions;

    // Captions and enabling for the picture directory; back to level 1 when it is another
    // directory than at the last refresh; then the paths.
    void RefreshDirectoryLevels(const QString& pictureDir, const QString& thumbnailDirName);
    // The same without the return to level 1 (the gallery run keeps the user's level).
    void UpdateDirectoryLevels(const QString& pictureDir, const QString& thumbnailDirName);
    // The paths from the checked level and the captions of the last refresh or update.
    const options::DestinationPaths& ComputeDestinationPaths(const QString& pictureDir,
                                                    const QString& thumbnailDirName);

    // A level radio button was clicked (1..3); the handler then computes the paths.
    void setCheckedLevel(int level) { checkedLevel_ = level; }
    int checkedLevel() const { return checkedLevel_; }
    // Caption and enabled state of level 1..3.
    const QString& caption(int level) const { return captions_.at(static_cast<size_t>(level - 1)); }
    bool isEnabled(int level) const { return enabled_.at(static_cast<size_t>(level - 1)); }
    const options::DestinationPaths& paths() const { return paths_; }
    const QString& lastLevelsDirectory() const { return lastLevelsDirectory_; }

private:
    void setCaptions(const QString& dir);

    options::LevelCaptions captions_;
    std::array<bool, 3> enabled_{};
    int checkedLevel_ = 1;
    QString lastLevelsDirectory_;
    options::DestinationPaths paths_;
};

}  // namespace generator
