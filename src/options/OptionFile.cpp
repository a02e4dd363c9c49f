/*
 * Reads and writes the line format shared by every option file. Reading takes the whole file, cuts
 * it at the first character 26, refuses a leading byte-order mark, decodes the bytes and splits
 * them at CR, then checks the section line and walks the key table by position. For each matching
 * line readValue picks, from the key's ValueKind, whether to apply, which number, or the
 * conversion error, which returns at once with earlier values already applied. Writing builds all
 * lines in memory and hands them to one atomic write.
 */
#include "options/OptionFile.h"

#include "platform/AtomicWrite.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/TextFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cerrno>
#include <limits>

namespace options {
namespace {

// A line ends at CR, and an LF right after that CR belongs to the break; a lone LF stays in
// the line. The last line counts without a CR.
QStringList splitAtCarriageReturns(const QString& text)
{
    QStringList lines;
    QString current;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text.at(i) == QLatin1Char('\r')) {
            lines.append(current);
            current.clear();
            // "A\r\nB" gives "A" and "B", while "A\nB" stays one line holding the LF.
            if (i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            current.append(text.at(i));
        }
    }
    // N carriage returns give N+1 lines, so even an empty text yields one empty line and the
    // reader's constFirst() always has an element; "A\r" gives "A" and "".
    lines.append(current);
    return lines;
}

LoadResult outcome(const QString& path, LoadResult::Outcome what, const QString& message = {})
{
    return LoadResult{what, path, message};
}

QString keyOf(const KeyRule& rule)
{
    return QLatin1String(rule.key);
}

// The first character of a value as a reader sees it: a whole character, with its accents,
// never half of a surrogate pair. Empty for an empty value.
QString firstCharacter(const QString& value)
{
    if (value.isEmpty())
        return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, value);
    // toNextBoundary gives -1 when there is no further boundary; the fallback then takes one code
    // unit.
    const qsizetype end = finder.toNextBoundary();
    return value.left(end > 0 ? end : 1);
}

// What reading a matching line gives: nothing to apply, a value to apply, or the conversion error.
struct ReadValue {
    bool apply = false;
    int number = 0;
    std::optional<QString> conversionError;
};

ReadValue readValue(const KeyRule& rule, const QString& value)
{
    ReadValue read;
    switch (rule.kind) {
    case ValueKind::Text:
        read.apply = true;
        break;
    case ValueKind::BrowserCode: {
        const QString first = firstCharacter(value);
        // Needs a first character of exactly one code unit: "2abc" gives 2, while a digit followed
        // by a combining mark forms a two-unit character and changes nothing.
        if (first.size() == 1 && first.at(0) >= QLatin1Char('0') && first.at(0) <= QLatin1Char('3')) {
            read.apply = true;
            read.number = first.at(0).unicode() - '0';
        }
        break;
    }
    case ValueKind::ItemCode: {
        // "7" with the range 0..2 changes nothing; "x7" makes "x" the conversion error text.
        const QString first = firstCharacter(value);  // empty when the line ends after "="
        const auto number = parseOptionNumber(first);
        if (!number)
            read.conversionError = first;
        else if (*number >= rule.low && *number <= rule.high)
            read = ReadValue{true, *number, std::nullopt};
        break;
    }
    case ValueKind::ExactFlag:
        // "01", " 1" and "true" all read as off.
        read = ReadValue{true, value == QLatin1String("1") ? 1 : 0, std::nullopt};
        break;
    case ValueKind::NumberFlag:
        if (const auto number = parseOptionNumber(value))
            read = ReadValue{true, (*number & 0xFF) != 0 ? 1 : 0, std::nullopt};
        else
            read.conversionError = value;
        break;
    case ValueKind::LenientNumber:
    case ValueKind::Number:
        if (const auto number = parseOptionNumber(value))
            read = ReadValue{true, std::clamp(*number, rule.low, rule.high), std::nullopt};
        else if (rule.kind == ValueKind::Number)
            read.conversionError = value;
        break;
    case ValueKind::Skipped:
        break;
    }
    return read;
}

QString withoutLineBreakers(QString value)
{
    value.remove(QLatin1Char('\r'));
    value.remove(QLatin1Char('\n'));
    value.remove(QChar(26));
    return value;
}

}  // namespace

LoadResult readOptionFile(const QString& path, QLatin1String section, std::span<const KeyRule> keys,
                          OptionRecords& records, const AppliedHook& applied)
{
    using Outcome = LoadResult::Outcome;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return outcome(path, Outcome::NotOpened);
    // Cleared first, so the code in the message comes from this read and not from an earlier call.
    errno = 0;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        const int code = errno;
        return outcome(path, Outcome::IoError, QStringLiteral("I/O error %1").arg(code));
    }
    file.close();

    // Everything from the first character 26 on is dropped, as an end-of-file mark.
    if (const qsizetype end = bytes.indexOf('\x1A'); end >= 0)
        bytes.truncate(end);
    // The decoder would swallow a byte-order mark; the section line must not start with one.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return outcome(path, Outcome::WrongSection);
    const QStringList lines = splitAtCarriageReturns(platform::decodeText(bytes));
    // Exact match: a trailing space or a different case counts as a wrong section.
    if (lines.constFirst() != section)
        return outcome(path, Outcome::WrongSection);

    for (size_t i = 0; i < keys.size(); ++i) {
        const KeyRule& rule = keys[i];
        // Line i+1 belongs to key i; a missing line reads as empty and never matches, so a short
        // file leaves the later records unchanged.
        const qsizetype lineIndex = qsizetype(i) + 1;
        const QString line = lineIndex < lines.size() ? lines.at(lineIndex) : QString();
        // A line with another key is passed over and the next key still looks at its own line, so
        // one inserted line puts every later line out of step.
        if (!line.startsWith(keyOf(rule) + QLatin1Char('=')))
            continue;
        // Cuts four key characters and the '='.
        const QString value = line.mid(5);
        const ReadValue read = readValue(rule, value);
        if (read.conversionError)
            return outcome(path, Outcome::ConversionError, conversionErrorText(*read.conversionError));
        if (!read.apply)
            continue;
        // The rule gets both the raw text and the read number and uses the one it needs.
        rule.apply(records, value, read.number);
        if (applied)
            applied(QLatin1String(rule.key));
    }
    return outcome(path, Outcome::Done);
}

WriteOutcome writeOptionFile(const QString& path, QLatin1String section,
                             std::span<const KeyRule> keys, const OptionRecords& records)
{
    // Root may write any file, so "read-only" is the owner's write bit, as the user set it.
    if (platform::isReadOnlyFile(path))
        return WriteOutcome::NotCreated;
    platform::AtomicWriter file(path, platform::Durability::UserWork);
    if (!file.isOpen())
        return WriteOutcome::NotCreated;
    // The file always has the section line plus one line per key, even a key the reader never
    // applies.
    QByteArray bytes = QByteArray(section.data(), section.size()) + "\r\n";
    for (const KeyRule& rule : keys)
        bytes += rule.key + QByteArray("=") + withoutLineBreakers(rule.value(records)).toUtf8() + "\r\n";
    // A failure discards the new bytes; the old file stays as it was.
    return file.write(bytes) && file.commit() ? WriteOutcome::Written : WriteOutcome::Failed;
}

// Accumulates in 64 bits and gives up once the magnitude passes 2^31, so long digit strings cannot
// overflow; "-2147483648" passes, "2147483648" fails at the upper check, and "", "+", " 5" or "5 "
// give nothing.
std::optional<int> parseOptionNumber(const QString& text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        magnitude = magnitude * 10 + (c.unicode() - '0');
        if (magnitude > qint64(1) << 31)
            return std::nullopt;
    }
    const qint64 number = negative ? -magnitude : magnitude;
    if (number > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(number);
}

QString conversionErrorText(const QString& text)
{
    return QStringLiteral("'%1' is not a valid integer value").arg(text);
}

bool showLoadError(const LoadResult& result)
{
    if (!result.isError())
        return false;
    platform::MessageBox(result.message, QCoreApplication::applicationName(),
                         platform::MB_OK | platform::MB_ICONERROR);
    return true;
}

}  // namespace options
