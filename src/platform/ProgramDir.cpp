/*
 * Gives the program file's directory with a trailing slash, unless a directory set through
 * setProgramDir overrides it.
 */
#include "platform/ProgramDir.h"

#include "platform/Paths.h"

#include <QCoreApplication>

namespace platform {
namespace {
QString& overridden()
{
    static QString directory;
    return directory;
}
}  // namespace

QString programDir()
{
    if (!overridden().isEmpty())
        return overridden();
    return withTrailingSlash(QCoreApplication::applicationDirPath());
}

void setProgramDir(const QString& directory)
{
    // An empty directory clears the override.
    overridden() = directory.isEmpty() ? QString() : withTrailingSlash(directory);
}

}  // namespace platform
