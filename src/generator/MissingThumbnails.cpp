#include "generator/MissingThumbnails.h"

#include "generator/RunMessages.h"
#include "platform/MessageBox.h"

#include <QFileInfo>

namespace generator {

void ReportMissingThumbnails(const QString& thumbnailDir, const QStringList& pictures)
{
    // A picture listed twice wants one thumbnail.
    QStringList wanted = pictures;
    wanted.removeDuplicates();
    QStringList missing;
    for (const QString& name : wanted) {
        // A directory in a thumbnail's place is no thumbnail.
        if (!QFileInfo(thumbnailDir + name).isFile())
            missing << name;
    }
    if (missing.isEmpty())
        return;
    platform::MessageBox(messages::thumbnailsMissing(thumbnailDir, missing, wanted.size()),
                         messages::kError, platform::MB_OK);
}

}  // namespace generator
