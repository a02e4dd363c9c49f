#pragma once
// How paths are put together on this platform: "/" is the only separator, and a directory that
// names are joined to ends with one. Pure functions.
#include <QString>

namespace platform {

// The directory with one trailing "/" (added when its last character is not "/"). The empty path
// becomes "/": it is what the root leaves once its slash is cut (a path shortened by its last
// levels), so the root, never the working directory, is what it names.
QString withTrailingSlash(QString directory);

}  // namespace platform
