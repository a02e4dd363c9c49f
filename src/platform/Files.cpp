#include "platform/Files.h"

#include "platform/AtomicWrite.h"

#include <QFile>
#include <QFileInfo>

namespace platform {

bool CopyFile(const QString& source, const QString& destination, bool failIfExists)
{
    if (failIfExists && QFileInfo::exists(destination))
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // A copy can be made again from its source: no wait for the disk.
    AtomicWriter out(destination, Durability::Regenerable);
    if (!out.isOpen())
        return false;
    for (;;) {
        const QByteArray chunk = in.read(1 << 16);
        if (in.error() != QFileDevice::NoError)
            return false;  // the writer discards its temporary file
        if (chunk.isEmpty())
            break;
        if (!out.write(chunk))
            return false;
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
