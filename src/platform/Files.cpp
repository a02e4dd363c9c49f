/*
 * Copies, probes and reads files through POSIX calls wherever Qt hides what is needed. File stamps
 * come from one stat structure, filled by path in fileStamp and by descriptor in readStampedFile,
 * so both give the same device, inode, size and nanosecond times. Both writers are all or nothing:
 * CopyFile writes through an AtomicWriter that only commit puts in place, and writeNewFile unlinks
 * its file when any step fails.
 */
#include "platform/Files.h"

#include "platform/AtomicWrite.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool CopyFile(const QString& source, const QString& destination, bool failIfExists)
{
    // Checked before the source is opened, so a refused copy touches nothing at the destination.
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
        // The error state, not an empty chunk, tells a failed read from the end of the file.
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
    // Only the owner bit decides, whoever runs the program.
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

namespace {
// What the system knows of the file or directory at the path, links followed.
std::optional<struct stat> statusOf(const QString& path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return info;
}
}  // namespace

QString fileIdentity(const QString& path)
{
    const auto info = statusOf(path);
    if (!info)
        return QString();
    // For example device 2049 and inode 131074 give "2049:131074". Links are followed, so a link
    // and its target have one identity.
    return QString::number(qulonglong(info->st_dev)) + QLatin1Char(':')
        + QString::number(qulonglong(info->st_ino));
}

qint64 exactFileSize(const QString& path)
{
    const QFileInfo info(path);
    // A directory or a missing path both give -1.
    return info.isFile() ? info.size() : -1;
}

namespace {
FileStamp stampOf(const struct stat& info)
{
    FileStamp stamp;
    stamp.device = static_cast<quint64>(info.st_dev);
    stamp.inode = static_cast<quint64>(info.st_ino);
    stamp.size = static_cast<qint64>(info.st_size);
    // For example 2 seconds and 5 nanoseconds give 2000000005.
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return stamp;
}
}  // namespace

std::optional<FileStamp> fileStamp(const QString& path)
{
    const auto info = statusOf(path);
    // Directories and other non-regular entries have no stamp.
    if (!info || !S_ISREG(info->st_mode))
        return std::nullopt;
    return stampOf(*info);
}

std::optional<StampedBytes> readStampedFile(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    StampedBytes file;
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (ok) {
        // Read up to the size seen, and on while the file gives more (it may have grown).
        qint64 have = 0;
        // One byte more than the size seen, so a file that has not grown ends on a read of 0
        // without a resize (size 0 gives a buffer of 1).
        file.bytes.resize(std::max<qint64>(info.st_size, 0) + 1);
        for (;;) {
            if (have == file.bytes.size())
                file.bytes.resize(file.bytes.size() * 2);
            const ssize_t got = ::read(fd, file.bytes.data() + have, static_cast<size_t>(file.bytes.size() - have));
            if (got < 0 && errno == EINTR)
                continue;
            // 0 is the end of the file; any other error fails the whole read.
            if (got <= 0) {
                ok = got == 0;
                break;
            }
            have += got;
        }
        file.bytes.truncate(have);
        // The stamp after the read: a change during the read shows in it.
        ok = ok && ::fstat(fd, &info) == 0;
        file.stamp = stampOf(info);
    }
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return file;
}

NewFile writeNewFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL makes an existing path fail with EEXIST rather than be overwritten; the mode is
    // reduced by the umask.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return errno == EEXIST ? NewFile::Exists : NewFile::Failed;
    bool ok = writeAllAt(fd, bytes, 0) == 0;
    // The descriptor is closed in every case, and a failed close fails the write too.
    ok = ::close(fd) == 0 && ok;
    if (!ok)
        ::unlink(name.constData());
    return ok ? NewFile::Written : NewFile::Failed;
}

qint64 realTimeNs()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

}  // namespace platform
