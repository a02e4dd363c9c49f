#pragma once
// What the thumbnailer is told through the files beside it: the options file written by the
// program (read with the program's own option-file reader) and the list of pictures. Refuses a
// thumbnail directory that would lead out of the pages directory.
#include "thumbnailer/Thumbnail.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace thumbnailer {

struct ThumbnailerSettings {
    QString baseDir;                                 // SDIR: the pages directory
    QString subDir = QStringLiteral("thumbnails/");  // DDIR: relative to it
    ThumbnailFormat format;
};

// Reads the options file. Line 1 must be the section; then the n-th line is taken only when it
// starts with the n-th key and "="; a number that is no integer ends the reading (values read
// before it stay). Sizes and quality are brought into 1..320, 1..240 and 1..100. nullopt with
// the reason when the file cannot be read, has another section, or gives no absolute SDIR.
std::optional<ThumbnailerSettings> ReadThumbnailerOptions(const QString& path, QString* error);

// The picture paths of the list file, one per line (CR LF, CR or LF); empty lines dropped.
// nullopt when the file cannot be read.
std::optional<QStringList> ReadPictureList(const QString& path);

// SDIR + DDIR with a trailing "/". Empty, with the reason, when DDIR is absolute or holds a
// ".." component.
QString ThumbnailDirectory(const ThumbnailerSettings& settings, QString* error);

}  // namespace thumbnailer
