#pragma once
// The one writer of every file the program replaces. The bytes go to a new file beside the
// target, which then takes the target's place in one rename: a write error (disk full, no
// permission) leaves the old file as it was and no temporary file behind.
//
// What the user set on the replaced file stays: its permission bits, its owner and group (where
// the process may set them), and a symbolic link, which keeps pointing at the file it names while
// that file receives the new bytes. When no temporary file can be made beside the target (a folder
// the user may not write, though the file is writable), the existing file is written in place, as
// create-or-truncate would: all or nothing is then not possible, and that is the only case.
#include <QByteArray>
#include <QString>
#include <functional>

namespace platform {

// Whether a power loss may cost the new file.
enum class Durability {
    // Pages, thumbnails, lists for the thumbnailer: the program makes them again, so they are
    // renamed without waiting for the disk.
    Regenerable,
    // Option files, option sets, sorting lists, templates, descriptions, needed-file lists: synced
    // to disk before the rename, so a power loss leaves the old or the new file, never an empty one.
    UserWork,
};

// The sink a writer fills; false from write() ends the writing as failed.
class AtomicWriter {
public:
    AtomicWriter(const QString& path, Durability durability);
    ~AtomicWriter();  // discards an uncommitted temporary file
    AtomicWriter(const AtomicWriter&) = delete;
    AtomicWriter& operator=(const AtomicWriter&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    // True when no temporary file could be made and the target itself is being written.
    bool writesInPlace() const { return inPlace_; }
    bool write(const QByteArray& bytes);
    // Puts the new bytes in the target's place; false if anything failed.
    bool commit();
    // The system's words for the first failure ("No space left on device"); empty without one.
    QString errorString() const;

private:
    bool openTemporary();
    bool openInPlace();
    void keepAttributes();

    QByteArray target_;  // the file that receives the bytes: the path, links followed
    QByteArray tempName_;
    Durability durability_;
    int fd_ = -1;
    bool inPlace_ = false;
    bool failed_ = false;
    int error_ = 0;
    qint64 written_ = 0;
    // The replaced file's mode and owner, when there was one.
    bool replacing_ = false;
    unsigned mode_ = 0;
    unsigned owner_ = 0;
    unsigned group_ = 0;
};

bool writeFileAtomically(const QString& path, const QByteArray& bytes, Durability durability);

// Tests watch the syncs: called with the target's path right before the new bytes of a user's
// file are synced (the sync itself follows). Empty = nobody watches; returns the previous watcher.
using SyncWatcher = std::function<void(const QString& target)>;
SyncWatcher setSyncWatcher(SyncWatcher watcher);

}  // namespace platform
