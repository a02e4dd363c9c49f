#pragma once
// Writes a whole file or nothing: the bytes go to a new file beside the target, which then takes
// the target's place in one rename. A write error (disk full, no permission) leaves the old file
// as it was and no temporary file behind.
#include <QByteArray>
#include <QString>

namespace platform {

// The sink a writer fills; false from write() ends the writing as failed.
class AtomicWriter {
public:
    explicit AtomicWriter(const QString& path);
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
    bool failed_ = false;
};

bool writeFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace platform
