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

// Whether UTF-8 text gets a byte-order mark in front (Windows-1252 text never does).
enum class ByteOrderMark {
    None,    // the text as it is, even when it begins with U+FEFF
    Always,  // one mark in front: a page whose template began with one
    // A mark only in front of a text that begins with U+FEFF: every reader, ours too, takes a
    // first U+FEFF for a mark and drops it, so the mark keeps the character. The text reads back
    // as it was written.
    ToReadBack,
};

// The bytes of a text file of these lines: every line followed by CR LF (the last one too), a line
// break inside a line written as CR LF as well.
QByteArray textFileBytes(const QStringList& lines, TextEncoding encoding, ByteOrderMark mark);

// Writes textFileBytes(lines, encoding, ByteOrderMark::ToReadBack), all or nothing (AtomicWrite.h),
// so readTextLines gives back the lines written. False when the file could not be written
// completely.
bool writeTextLines(const QString& path, const QStringList& lines, Durability durability,
                    TextEncoding encoding = TextEncoding::Utf8);

}  // namespace platform
