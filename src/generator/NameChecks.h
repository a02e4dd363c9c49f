#pragma once
// Checks of names that come from the user or from files and are joined to a directory: a name
// that passes cannot lead out of that directory or name another one. Pure functions.
#include <QString>

namespace generator {

// A name put below a directory (a page name, the thumbnail directory name, a copy's name part,
// a new directory, a sorting-list entry) must stay one entry of it: no "/", "\" or NUL, not "."
// or "..". An empty name passes; callers that need a name test that themselves.
bool isSingleDirectoryEntry(const QString& name);

// A picture name from a list must be a bare file name, so it never reaches another directory.
// A backslash is an ordinary character of a file name here.
bool isBareFileName(const QString& name);

}  // namespace generator
