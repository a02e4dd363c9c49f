/*
 * Turns file bytes into lines and lines back into bytes. readTextLines reads a file and passes the
 * bytes to textFileOf. That decodes them with decodeText (UTF-8 when valid, else Windows-1252) and
 * cuts them with splitLines, remembering the encoding and whether a UTF-8 mark led. writeTextLines
 * goes the other way: textFileBytes ends every line with CR LF, and encodeText turns the text into
 * bytes, which are written all or nothing.
 */
#include "platform/TextFiles.h"

#include "platform/AtomicWrite.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {
namespace {
constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
}  // namespace

QString decodeText(const QByteArray& bytes, TextEncoding* used)
{
    // Stateless: the decoder keeps nothing for a later call, so the whole buffer is judged in this
    // one call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // A single invalid sequence anywhere makes the whole file Windows-1252, and the UTF-8 text is
    // thrown away.
    if (!utf8.hasError()) {
        if (used)
            *used = TextEncoding::Utf8;
        return text;
    }
    if (used)
        *used = TextEncoding::Windows1252;
    QStringDecoder cp1252("windows-1252");
    if (cp1252.isValid())
        return cp1252.decode(bytes);
    return QString::fromLatin1(bytes);  // only if the codec is missing altogether
}

namespace {
// Windows-1252 byte for each character it can hold above ASCII, taken from Qt's own decoder.
const QHash<char32_t, char>& cp1252Bytes()
{
    // Built once, on first use; the language initialises a function-local static only once, even
    // with several threads. Bytes the codec leaves undefined decode to U+FFFD and stay out of the
    // table, so those characters fall to the numeric reference in encodeText.
    static const QHash<char32_t, char> table = [] {
        QHash<char32_t, char> bytes;
        QStringDecoder cp1252("windows-1252");
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char byte = static_cast<char>(b);
            // Without the codec, each byte stands for the Latin-1 character of the same value.
            const QString decoded = cp1252.isValid() ? cp1252.decode(QByteArray(1, byte))
                                                     : QString(QChar(b));
            const auto codepoints = decoded.toUcs4();
            if (codepoints.size() == 1 && codepoints.front() != 0xFFFD)
                bytes.insert(codepoints.front(), byte);
        }
        return bytes;
    }();
    return table;
}
}  // namespace

QByteArray encodeText(const QString& text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return text.toUtf8();
    const auto& table = cp1252Bytes();
    QByteArray out;
    out.reserve(text.size());
    // Works on code points, not UTF-16 units, so a character outside the BMP becomes one
    // reference: U+1F600 is written as "&#128512;".
    for (char32_t codepoint : text.toUcs4()) {
        // ASCII is the same byte in both encodings.
        if (codepoint < 0x80) {
            out += static_cast<char>(codepoint);
        } else if (auto it = table.constFind(codepoint); it != table.constEnd()) {
            out += it.value();
        } else {
            out += "&#" + QByteArray::number(static_cast<quint32>(codepoint)) + ';';
        }
    }
    return out;
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    const qsizetype n = text.size();
    const QChar* data = text.constData();
    qsizetype start = 0;
    // Example: "a\r\nb\rc\n" gives "a", "b", "c"; "a\n\nb" gives "a", "", "b"; the empty string
    // gives no lines.
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = data[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        // A CR followed by an LF is one break, so the LF must not end a second, empty line.
        if (c == QLatin1Char('\r') && i + 1 < n && data[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // Text after the last break is a line; a break at the very end leaves nothing here.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

std::optional<TextFile> readTextLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A read error after a successful open gives nullopt rather than part of the file.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return textFileOf(bytes);
}

TextFile textFileOf(const QByteArray& bytes)
{
    TextFile result;
    result.lines = splitLines(decodeText(bytes, &result.encoding));
    // The decoder drops a UTF-8 byte-order mark; the caller may want to write it back.
    result.byteOrderMark = result.encoding == TextEncoding::Utf8 && bytes.startsWith(kUtf8Bom);
    return result;
}

QByteArray textFileBytes(const QStringList& lines, TextEncoding encoding, ByteOrderMark mark)
{
    // Room for every line with its CR LF, plus one for a possible mark; it is only a reservation,
    // so a line split below still fits by growing.
    qsizetype size = 1;
    for (const QString& line : lines)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    // With ToReadBack, the mark is written only when the first line begins with U+FEFF, so that a
    // reader drops the added mark and keeps the line's own character. Windows-1252 never gets one.
    const bool beginsWithFeff = !lines.isEmpty() && lines.first().startsWith(QChar(0xFEFF));
    if (encoding == TextEncoding::Utf8
        && (mark == ByteOrderMark::Always || (mark == ByteOrderMark::ToReadBack && beginsWithFeff)))
        text += QChar(0xFEFF);
    for (const QString& line : lines) {
        // A line holding breaks of its own is split and joined again with CR LF: "a\rb" is written
        // as "a\r\nb", followed by the line's own CR LF.
        if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')))
            text += splitLines(line + QLatin1Char('\n')).join(QLatin1String("\r\n"));
        else
            text += line;
        text += QLatin1String("\r\n");
    }
    return encodeText(text, encoding);
}

bool writeTextLines(const QString& path, const QStringList& lines, Durability durability,
                    TextEncoding encoding)
{
    return writeFileAtomically(path, textFileBytes(lines, encoding, ByteOrderMark::ToReadBack),
                               durability);
}

}  // namespace platform
