#include "platform/AtomicWrite.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

AtomicWriter::AtomicWriter(const QString& path, Durability durability)
    : path_(path), durability_(durability)
{
    const QByteArray target = QFile::encodeName(path);
    // A few tries at a fresh name; O_EXCL never reuses a file somebody else made.
    for (int attempt = 0; attempt < 8 && fd_ < 0; ++attempt) {
        tempName_ = target + ".~" + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd_ = ::open(tempName_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
}

AtomicWriter::~AtomicWriter()
{
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(tempName_.constData());
    }
}

bool AtomicWriter::write(const QByteArray& bytes)
{
    if (fd_ < 0 || failed_)
        return false;
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd_, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            failed_ = true;
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

bool AtomicWriter::commit()
{
    if (fd_ < 0)
        return false;
    if (durability_ == Durability::Synced && !failed_ && ::fsync(fd_) != 0)
        failed_ = true;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (failed_ || !closed
        || ::rename(tempName_.constData(), QFile::encodeName(path_).constData()) != 0) {
        ::unlink(tempName_.constData());
        return false;
    }
    return true;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, Durability durability)
{
    AtomicWriter writer(path, durability);
    return writer.write(bytes) && writer.commit();
}

}  // namespace platform
