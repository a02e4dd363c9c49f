#pragma once
// Records every sync to disk while it lives, and does each one: the way tests see that a user's
// file and its folder really reached the disk, and that output did not wait for it.
#include "platform/AtomicWrite.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <sys/types.h>
#include <vector>

namespace testsupport {

class SyncRecorder {
public:
    SyncRecorder();
    ~SyncRecorder();
    SyncRecorder(const SyncRecorder&) = delete;
    SyncRecorder& operator=(const SyncRecorder&) = delete;

    // One "file PATH" or "folder PATH" per sync, in order. A sync of something other than what
    // the path names now (a descriptor of another file or folder) reads "other PATH".
    QStringList syncs() const;
    // What the path of each sync held at that moment ("" for a folder), in order.
    QList<QByteArray> bytesAtPath() const { return bytes_; }

private:
    struct Sync {
        platform::SyncedItem item;
        QString path;
        dev_t device;
        ino_t inode;
    };
    std::vector<Sync> syncs_;
    QList<QByteArray> bytes_;
    platform::SyncHook previous_;
};

}  // namespace testsupport
