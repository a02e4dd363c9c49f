/*
 * Installs a sync hook that notes each synced path with the device and inode of its descriptor and
 * the bytes the path holds at that moment, then does the real sync. syncs() later compares each
 * noted identity with what the path names now.
 */
#include "support/SyncRecorder.h"

#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace testsupport {
SyncRecorder::SyncRecorder()
{
    previous_ = platform::setSyncHook([this](platform::SyncedItem item, const QString& path, int fd) {
        struct stat info {};
        ::fstat(fd, &info);
        syncs_.push_back({item, path, info.st_dev, info.st_ino});
        QFile atPath(path);
        bytes_ << (item == platform::SyncedItem::File && atPath.open(QIODevice::ReadOnly) ? atPath.readAll()
                                                                                       : QByteArray());
        // The real sync still happens and its result is passed on, so the code under test sees the
        // same outcome it would without the recorder.
        return platform::syncToDisk(fd);
    });
}

SyncRecorder::~SyncRecorder()
{
    platform::setSyncHook(std::move(previous_));
}

QStringList SyncRecorder::syncs() const
{
    QStringList seen;
    for (const Sync& sync : syncs_) {
        struct stat now {};
        const bool same = ::stat(QFile::encodeName(sync.path).constData(), &now) == 0
            && now.st_dev == sync.device && now.st_ino == sync.inode;
        // A path that is now missing, or that names another device or inode, reads as "other".
        const char* kind = !same ? "other " : sync.item == platform::SyncedItem::File ? "file " : "folder ";
        seen << QLatin1String(kind) + sync.path;
    }
    return seen;
}

}  // namespace testsupport
