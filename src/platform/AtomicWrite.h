#pragma once
// The one writer of every file the program replaces. The bytes go to a new file beside the
// target, which then takes the target's place in one rename: a write error (disk full, no
// permission) leaves the old file as it was and no temporary file behind.
//
// What the user set on the replaced file stays: its permission bits, its owner and group (where
// the process may set them), and a symbolic link, which keeps pointing at the file it names while
// that file receives the new bytes. When no temporary file can be made beside the target (a folder
// the user may not write, though the file is writable), the existing file is written in place, as
// create-or-truncate would: all or nothing is then not possible, and that is the only case. Even
// then the space of the new bytes is reserved before the first old byte is overwritten, so a full
// disk or a file-size limit leaves the old file as it was.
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
    bool overwriteInPlace(int fd);

    QByteArray target_;  // the file that receives the bytes: the path, links followed
    QByteArray tempName_;
    Durability durability_;
    int fd_ = -1;
    bool inPlace_ = false;
    bool failed_ = false;
    int error_ = 0;
    qint64 written_ = 0;
    QByteArray inPlaceBytes_;  // held until commit, when their space is reserved first
    // The replaced file's size, mode and owner, when there was one.
    bool replacing_ = false;
    qint64 size_ = 0;
    unsigned mode_ = 0;
    unsigned owner_ = 0;
    unsigned group_ = 0;
};

bool writeFileAtomically(const QString& path, const QByteArray& bytes, Durability durability);

// Writes all of `bytes` at `offset` of the open file, on through short and interrupted writes:
// 0, or the system's error number of the write that failed.
int writeAllAt(int fd, const QByteArray& bytes, qint64 offset);

// What one sync to disk makes durable: a file's bytes, or a folder's entries (the rename).
enum class SyncedItem { File, Folder };

// Every sync goes through one hook, so tests see the syncs that really happen: it receives what is
// synced, its path (the target's, not the temporary name) and the open descriptor, and does the
// sync (syncToDisk) or stands in for it. Empty = the sync alone; returns the previous hook.
using SyncHook = std::function<bool(SyncedItem item, const QString& path, int fd)>;
SyncHook setSyncHook(SyncHook hook);

// The sync itself: the descriptor's file or folder reaches the disk. False when it failed.
bool syncToDisk(int fd);

// The space of an in-place write is claimed through one hook, so tests can stand in for a file
// system without the call (EOPNOTSUPP) or one that runs out of space part-way: it receives the open
// descriptor and the length to claim from the file's start, and gives 0 or the system's error
// number. Empty = allocateSpace alone; returns the previous hook.
using AllocateHook = std::function<int(int fd, qint64 length)>;
AllocateHook setAllocateHook(AllocateHook hook);

// The claim itself (fallocate, sizes only grow): 0 or the system's error number.
int allocateSpace(int fd, qint64 length);

}  // namespace platform
