/*
 * Appends the trailing slash names are joined to; an empty path becomes "/".
 */
#include "platform/Paths.h"

namespace platform {

QString withTrailingSlash(QString directory)
{
    if (!directory.endsWith(QLatin1Char('/')))
        directory += QLatin1Char('/');
    return directory;
}

}  // namespace platform
