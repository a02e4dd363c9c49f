/*
 * Three checks, each the previous one plus one condition: a single directory entry, then
 * non-empty, then no line breaks.
 */
#include "generator/NameChecks.h"

namespace generator {

bool isSingleDirectoryEntry(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QChar(0)) && name != QLatin1String(".")
        && name != QLatin1String("..");
}

bool isPictureFileName(const QString& name)
{
    return !name.isEmpty() && isSingleDirectoryEntry(name);
}

bool isPictureNameOnOneLine(const QString& name)
{
    // Example: "a\nb.jpg" passes isPictureFileName but fails here.
    return isPictureFileName(name) && !name.contains(QLatin1Char('\r'))
        && !name.contains(QLatin1Char('\n'));
}

}  // namespace generator
