#include "support/ScriptedGalleryHost.h"

namespace testsupport {

options::DestinationPaths ScriptedGalleryHost::UpdateDirectoryLevels()
{
    return options::ComputeDestinationPaths(pictureDir, level, options.Thumbnailer.ThumbnailDirName);
}

}  // namespace testsupport
