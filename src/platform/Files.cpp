#include "platform/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

bool CopyFile(const QString& source, const QString& destination, bool failIfExists)
{
    QFileInfo target(destination);
    if (failIfExists && target.exists())
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char chunk[1 << 16];
    for (;;) {
        const qint64 got = in.read(chunk, sizeof chunk);
        if (got < 0) {
            out.cancelWriting();
            return false;
        }
        if (got == 0)
            break;
        if (out.write(chunk, got) != got) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

bool pathExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool isReadOnlyFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
}

bool setReadOnlyFile(const QString& path, bool readOnly)
{
    QFile file(path);
    if (!file.exists())
        return false;
    constexpr auto writeBits = QFileDevice::WriteOwner | QFileDevice::WriteUser
        | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    auto permissions = file.permissions();
    if (readOnly)
        permissions &= ~writeBits;
    else
        permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    return file.setPermissions(permissions);
}

qint64 exactFileSize(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : -1;
}

}  // namespace platform
