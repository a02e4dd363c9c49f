#pragma once
// File operations the program needs beyond Qt's own: copying like the Windows call (with a
// fail-if-exists switch), presence tests, and the owner write bit (root may write anything, so
// "read-only" is decided by the bit, not by trying).
#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// Copies `source` to `destination`; replaces an existing destination unless failIfExists.
// All or nothing: a failed copy leaves no partial destination behind.
bool CopyFile(const QString& source, const QString& destination, bool failIfExists);

// True when something (file or directory) exists at the path, like a successful attribute read.
bool pathExists(const QString& path);

// True when the file exists and its owner write bit is clear.
bool isReadOnlyFile(const QString& path);

// Sets or clears the owner/group/other write bits of an existing file.
bool setReadOnlyFile(const QString& path, bool readOnly);

// Size in bytes of exactly this file (no pattern matching); -1 when it is missing.
qint64 exactFileSize(const QString& path);

// What tells two versions of a file apart without reading them: device, inode, size, and the
// modification and change times to the nanosecond.
struct FileStamp {
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// The stamp of the file at the path (a symbolic link is followed); nullopt when there is none.
std::optional<FileStamp> fileStamp(const QString& path);

// A whole file and its stamp, taken through one open file after the bytes were read.
struct StampedBytes {
    QByteArray bytes;
    FileStamp stamp;
};
std::optional<StampedBytes> readStampedFile(const QString& path);

// Writes a file that does not exist yet, all or nothing: a failed write removes it again. For
// regenerable output such as pages, which is written without a sync; a file already at the
// path is left alone (Exists), for the caller to replace as it replaces files.
enum class NewFile { Written, Exists, Failed };
NewFile writeNewFile(const QString& path, const QByteArray& bytes);

// The real time in nanoseconds since 1970, as file times count it (not the program's clock,
// which tests replace).
qint64 realTimeNs();

}  // namespace platform
