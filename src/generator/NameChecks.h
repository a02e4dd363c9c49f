#pragma once
// Checks of names that come from the user or from files and are joined to a directory: a name
// that passes cannot lead out of that directory or name another one. Pure functions.
#include <QString>

namespace generator {

// The one rule for a name put below a directory (a picture of the run's list, a sorting-list
// entry, a copy's name, a page name, the thumbnail directory name, a new directory): it must stay
// one entry of that directory, so no "/" or NUL, and not "." or "..". Only "/" separates
// directories here: a "\" is an ordinary character of a name. An empty name passes; callers that
// need a name test that themselves.
bool isSingleDirectoryEntry(const QString& name);

// A picture name of a list the run or the thumbnailer takes: a name that keeps to the rule
// above, and not empty.
bool isPictureFileName(const QString& name);

// A picture name written as one line of a list another program reads (the thumbnailer's): a
// picture name that holds no CR or LF either, so it stays one line of that list.
bool isPictureNameOnOneLine(const QString& name);

}  // namespace generator
