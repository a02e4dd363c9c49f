#pragma once
// Writes a whole file or nothing: the bytes go to a new file beside the target, which then takes
// the target's place in one rename. A write error (disk full, no permission) leaves the old file
// as it was and no temporary file behind. User files are synced to the disk before the rename,
// so a crash never leaves the user's file empty; pages and thumbnails are not (speed).
#include <QByteArray>
#include <QString>

namespace platform {

enum class Durability { Plain, Synced };

// The sink a writer fills; false from write() ends the writing as failed.
class AtomicWriter {
public:
    explicit AtomicWriter(const QString& path, Durability durability = Durability::Plain);
    ~AtomicWriter();  // discards an uncommitted temporary file
    AtomicWriter(const AtomicWriter&) = delete;
    AtomicWriter& operator=(const AtomicWriter&) = delete;

    bool isOpen() const { return fd_ >= 0; }
    bool write(const QByteArray& bytes);
    // Closes the temporary file and renames it over the target; false if anything failed.
    bool commit();

private:
    QString path_;
    QByteArray tempName_;
    int fd_ = -1;
    Durability durability_;
    bool failed_ = false;
};

bool writeFileAtomically(const QString& path, const QByteArray& bytes,
                         Durability durability = Durability::Plain);

}  // namespace platform
