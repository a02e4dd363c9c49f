#include "platform/AtomicWrite.h"

#include "platform/HookSlot.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// As many links as the system itself follows before it gives up (ELOOP).
constexpr int kMaxLinks = 40;
// A temporary name must stay within the system's 255 bytes of a name, however long the target's is.
constexpr qsizetype kMaxNameStem = 200;

QByteArray directoryOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

// The file that `path` names once its symbolic links are followed: a link is kept and the file it
// points to is written, as opening the path for writing would. Empty for a loop of links.
QByteArray followLinks(QByteArray path)
{
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(path.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        QByteArray target(qsizetype(info.st_size > 0 ? info.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (length < 0 || length >= target.size())
            return path;  // changed under us: write the path itself
        target.truncate(length);
        path = target.startsWith('/') ? target : directoryOf(path) + '/' + target;
    }
    return {};
}

HookSlot<SyncHook>& syncHook()
{
    static HookSlot<SyncHook> hook;
    return hook;
}

bool sync(SyncedItem item, const QByteArray& path, int fd)
{
    if (syncHook())
        return syncHook().get()(item, QFile::decodeName(path), fd);
    return syncToDisk(fd);
}

bool syncDirectory(const QByteArray& directory)
{
    const int fd = ::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = sync(SyncedItem::Folder, directory, fd);
    ::close(fd);
    return synced;
}

HookSlot<AllocateHook>& allocateHook()
{
    static HookSlot<AllocateHook> hook;
    return hook;
}

// Claims the disk space the new bytes need without changing an old byte, so a full disk or a
// file-size limit shows before anything is overwritten: 0 or the error number.
int reserveSpace(int fd, const QByteArray& bytes, qint64 oldSize)
{
    if (bytes.isEmpty())
        return 0;
    const qint64 length = bytes.size();
    const int error = allocateHook() ? allocateHook().get()(fd, length) : allocateSpace(fd, length);
    if (error == 0)
        return 0;
    if (error != EOPNOTSUPP && error != ENOSYS)
        return error;
    // A file system that cannot reserve: the new bytes past the old end claim the growth instead.
    return bytes.size() > oldSize ? writeAllAt(fd, bytes.mid(oldSize), oldSize) : 0;
}

}  // namespace

AtomicWriter::AtomicWriter(const QString& path, Durability durability)
    : target_(followLinks(QFile::encodeName(path))), durability_(durability)
{
    if (target_.isEmpty()) {
        error_ = ELOOP;
        return;
    }
    struct stat info {};
    if (::stat(target_.constData(), &info) == 0 && S_ISREG(info.st_mode)) {
        replacing_ = true;
        size_ = info.st_size;
        mode_ = info.st_mode & 07777;
        owner_ = info.st_uid;
        group_ = info.st_gid;
    }
    if (openTemporary())
        keepAttributes();
    else if (replacing_)
        openInPlace();
    if (fd_ < 0)
        error_ = errno;
}

AtomicWriter::~AtomicWriter()
{
    if (fd_ < 0)
        return;
    ::close(fd_);
    if (!inPlace_)
        ::unlink(tempName_.constData());
}

bool AtomicWriter::openTemporary()
{
    const qsizetype slash = target_.lastIndexOf('/');
    const QByteArray name = target_.mid(slash + 1).left(kMaxNameStem);
    const QByteArray stem = target_.left(slash + 1) + name + ".~";
    // Never more open than the replaced file while the bytes arrive; its exact mode follows.
    const mode_t createMode = replacing_ ? mode_t(mode_ & 0777) : 0666;
    // A few tries at a fresh name; O_EXCL never reuses a file somebody else made.
    for (int attempt = 0; attempt < 8; ++attempt) {
        tempName_ = stem + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd_ = ::open(tempName_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
        if (fd_ >= 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    tempName_.clear();
    return false;
}

bool AtomicWriter::openInPlace()
{
    // Not truncated yet: commit() cuts the file at the end of the new bytes.
    fd_ = ::open(target_.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    inPlace_ = fd_ >= 0;
    return inPlace_;
}

void AtomicWriter::keepAttributes()
{
    if (!replacing_)
        return;
    bool ownerKept = owner_ == ::geteuid() && group_ == ::getegid();
    if (!ownerKept) {
        // Only a privileged process may give the file away; any member of the group may set it.
        ownerKept = ::fchown(fd_, owner_, group_) == 0;
        if (!ownerKept && ::fchown(fd_, uid_t(-1), group_) == 0)
            ownerKept = owner_ == ::geteuid();
    }
    // Set-id bits belong to the owner they were set for.
    const mode_t mode = ownerKept ? mode_t(mode_) : mode_t(mode_ & 01777);
    (void)::fchmod(fd_, mode);
}

bool AtomicWriter::write(const QByteArray& bytes)
{
    if (fd_ < 0 || failed_)
        return false;
    if (inPlace_) {
        inPlaceBytes_ += bytes;
        return true;
    }
    if (const int error = writeAllAt(fd_, bytes, written_); error != 0) {
        failed_ = true;
        error_ = error;
        return false;
    }
    written_ += bytes.size();
    return true;
}

bool AtomicWriter::overwriteInPlace(int fd)
{
    if (const int error = reserveSpace(fd, inPlaceBytes_, size_); error != 0) {
        // No old byte was touched; a reservation that got part of the way may have lengthened
        // the file, and the old end comes back.
        (void)::ftruncate(fd, off_t(size_));
        error_ = error;
        return false;
    }
    // From here only a failing device (or a file system that copies on write) can stop the write:
    // it leaves the new bytes up to the failure and the old ones after them, not yet cut.
    int error = writeAllAt(fd, inPlaceBytes_, 0);
    if (error == 0 && ::ftruncate(fd, off_t(inPlaceBytes_.size())) != 0)
        error = errno;
    error_ = error;
    return error == 0;
}

bool AtomicWriter::commit()
{
    if (fd_ < 0)
        return false;
    const int fd = std::exchange(fd_, -1);
    const bool durable = durability_ == Durability::UserWork;
    const auto noteFailure = [this] {
        if (error_ == 0)
            error_ = errno;
        return false;
    };
    bool ok = !failed_;
    if (ok && inPlace_)
        ok = overwriteInPlace(fd);
    if (ok && durable && !sync(SyncedItem::File, target_, fd))
        ok = noteFailure();
    if (::close(fd) != 0 && ok)
        ok = noteFailure();
    if (inPlace_)
        return ok;
    if (ok && ::rename(tempName_.constData(), target_.constData()) != 0)
        ok = noteFailure();
    if (!ok) {
        ::unlink(tempName_.constData());
        return false;
    }
    // The rename itself reaches the disk with the folder.
    if (durable)
        syncDirectory(directoryOf(target_));
    return true;
}

SyncHook setSyncHook(SyncHook hook)
{
    return syncHook().replace(std::move(hook));
}

bool syncToDisk(int fd)
{
    return ::fsync(fd) == 0;
}

AllocateHook setAllocateHook(AllocateHook hook)
{
    return allocateHook().replace(std::move(hook));
}

int allocateSpace(int fd, qint64 length)
{
    return ::fallocate(fd, 0, 0, off_t(length)) == 0 ? 0 : errno;
}

int writeAllAt(int fd, const QByteArray& bytes, qint64 offset)
{
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::pwrite(fd, data, static_cast<size_t>(left), off_t(offset));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
        offset += written;
    }
    return 0;
}

QString AtomicWriter::errorString() const
{
    return error_ == 0 ? QString() : QString::fromLocal8Bit(std::strerror(error_));
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, Durability durability)
{
    AtomicWriter writer(path, durability);
    return writer.write(bytes) && writer.commit();
}

}  // namespace platform
