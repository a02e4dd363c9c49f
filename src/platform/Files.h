#pragma once
// File operations the program needs beyond Qt's own: copying like the Windows call (with a
// fail-if-exists switch), presence tests, and the owner write bit (root may write anything, so
// "read-only" is decided by the bit, not by trying).
#include <QString>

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

// The identity of the file at `path` (device and inode, links followed), the same for every
// name of one file; empty when nothing is there.
QString fileIdentity(const QString& path);

// Size in bytes of exactly this file (no pattern matching); -1 when it is missing.
qint64 exactFileSize(const QString& path);

}  // namespace platform
