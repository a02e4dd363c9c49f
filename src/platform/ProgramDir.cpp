#include "platform/ProgramDir.h"

#include <QCoreApplication>

namespace platform {
namespace {
QString& overridden()
{
    static QString directory;
    return directory;
}

QString withSlash(QString directory)
{
    if (!directory.endsWith(QLatin1Char('/')))
        directory += QLatin1Char('/');
    return directory;
}
}  // namespace

QString programDir()
{
    if (!overridden().isEmpty())
        return overridden();
    return withSlash(QCoreApplication::applicationDirPath());
}

void setProgramDir(const QString& directory)
{
    overridden() = directory.isEmpty() ? QString() : withSlash(directory);
}

}  // namespace platform
