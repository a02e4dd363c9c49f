#pragma once
// Reading and writing the program's text files. Text is UTF-8; a file that is not valid UTF-8
// is read as Windows-1252, and a template is written back in the encoding it was read in, so no
// byte that no command replaced changes.
#include "platform/AtomicWrite.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

enum class TextEncoding { Utf8, Windows1252 };

// UTF-8 when the bytes are valid UTF-8, else Windows-1252. `used` receives which one.
QString decodeText(const QByteArray& bytes, TextEncoding* used = nullptr);

// Characters that Windows-1252 cannot hold are written as "&#N;" (a page stays valid HTML).
QByteArray encodeText(const QString& text, TextEncoding encoding);

// Splits at CR LF, a lone CR and a lone LF; a final line break makes no extra empty line.
QStringList splitLines(const QString& text);

struct TextFile {
    QStringList lines;
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;  // UTF-8 text that began with EF BB BF (not part of the lines)
};

// The lines of a text file; nullopt when it cannot be opened or read.
std::optional<TextFile> readTextLines(const QString& path);
// The lines of a text file's bytes.
TextFile textFileOf(const QByteArray& bytes);

// Writes every line followed by CR LF (the last one too), all or nothing (AtomicWrite.h). A line break inside a
// line is written as CR LF as well. A UTF-8 file whose first line starts with U+FEFF gets a
// byte-order mark in front, so readTextLines gives back the lines written. False when the file could
// not be written completely.
bool writeTextLines(const QString& path, const QStringList& lines, Durability durability,
                    TextEncoding encoding = TextEncoding::Utf8);

}  // namespace platform
