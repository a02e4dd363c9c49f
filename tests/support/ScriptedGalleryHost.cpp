#include "support/ScriptedGalleryHost.h"

namespace testsupport {

generator::DestinationPaths ScriptedGalleryHost::UpdateDirectoryLevels()
{
    return generator::ComputeDestinationPaths(pictureDir, level, options.Thumbnailer.ThumbnailDirName);
}

}  // namespace testsupport
