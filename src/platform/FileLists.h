#pragma once
// The file lists of a directory as the program shows and uses them (the picture list, whose
// order is the gallery's page order without a sorting list, the html list, the sorting lists):
// one mask, names compared with ASCII letter case folded and then ordinally, the same in every
// locale. Pure apart from reading the directory; a directory that cannot be read lists nothing.
#include <QString>
#include <QStringList>

namespace platform {

// The order of a file list: names compared with ASCII letter case folded, then ordinally
// (UTF-16 code units); no natural-number order ("img10" < "img2").
bool fileNameLess(const QString& a, const QString& b);

// True when `name` matches `mask` ("*.jpg", "*.*", "a?.txt") with ASCII letter case folded.
bool matchesMask(const QString& name, const QString& mask);

// The regular files of `directory` that match `mask`, without names starting with ".", in the
// file-list order. Links to files are listed (they are removed as links, never followed).
QStringList listFiles(const QString& directory, const QString& mask);

// The subdirectories of `directory` (no names starting with "."), in the file-list order.
QStringList listSubdirectories(const QString& directory);

// A directory as the lists hold it: absolute, "." and ".." resolved, no trailing "/" except for
// the root "/" itself.
QString normalisedDirectory(const QString& directory);

}  // namespace platform
