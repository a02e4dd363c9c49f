/*
 * Scans a template loaded into the shared buffer and replaces one key across the buffer line by
 * line. The scan counts each command, overwrites every hit with the edition's mark and writes a
 * text protocol. Both operations step the event pump again and again, so the buffer may change
 * beneath them. Each loop therefore rereads the line count and the command-line list before
 * indexing. The busy flags refuse re-entry, and every return path that follows setting a flag
 * clears it.
 */
#include "generator/TemplateEngine.h"

#include "generator/CommandSearch.h"

#include <QFileInfo>

namespace generator {

TemplateEngine::TemplateEngine(TemplateBuffer& buffer, const EngineEdition& edition)
    : buffer_(buffer), edition_(edition), pump_(edition.input)
{
}

qint32 TemplateEngine::ScanTemplate(const QString& fileName)
{
    if (scanBusy_)
        return -1;
    scanBusy_ = true;
    counts_.fill(0);
    // An unreadable template must not be counted from whatever the buffer held before.
    if (!buffer_.load(fileName))
        buffer_.clear();
    if (edition_.eventsAfterLoad)
        pump_.step();

    const QString mark = QString::fromLatin1(edition_.scanMark);
    // Commands go in the outer loop and lines in the inner one, so every line is visited once per
    // command, with one pump step per visit.
    for (int c = 0; c < edition_.commandCount; ++c) {
        const QString key = commandKey(c);
        for (qsizetype i = 0; i < buffer_.lineCount(); ++i) {
            pump_.step();
            // The step may have shrunk or replaced the buffer.
            if (i >= buffer_.lineCount())
                break;
            // The hits are marked in a copy, which goes back through setLine only when something
            // was marked; unmarked lines keep their command sets.
            QString line = buffer_.line(i);
            if (line.isEmpty())
                continue;
            bool marked = false;
            // The mark cannot form a command, so searching again from the start finds the next.
            for (qsizetype hit = FindCommand(line, key); hit >= 0; hit = FindCommand(line, key, hit)) {
                line.replace(hit, key.size(), mark);
                ++counts_[static_cast<size_t>(c)];
                marked = true;
            }
            if (marked)
                buffer_.setLine(i, line);
        }
    }

    // Only the edition's commands are summed: counts of 2 and 3 give "Total found commands: 5".
    qint32 total = 0;
    protocol_.clear();
    protocol_ << QStringLiteral("Found commands in ") + QFileInfo(fileName).fileName();
    for (int c = 0; c < edition_.commandCount; ++c) {
        const qint32 n = counts_[static_cast<size_t>(c)];
        total += n;
        if (n > 0)
            protocol_ << QStringLiteral("Command ") + PadRight12(commandKey(c))
                    + QStringLiteral(" found ") + QString::number(n) + QStringLiteral("time(s)");
    }
    protocol_ << QStringLiteral("Total found commands: ") + QString::number(total);
    hiddenFound_.fill(false);
    // In this case the hidden findings stay all false after the fill above.
    if (!edition_.hiddenCommands) {
        scanBusy_ = false;
        return total;
    }
    protocol_ << QStringLiteral("Total found \"hidden\" commands");

    for (size_t h = 0; h < kHiddenTemplateCommands.size(); ++h) {
        const QString key = QString::fromLatin1(kHiddenTemplateCommands[h]);
        bool found = false;
        // The search for a key stops at the first line that holds it.
        for (qsizetype i = 0; i < buffer_.lineCount() && !found; ++i) {
            pump_.step();
            if (i < buffer_.lineCount())
                found = FindCommand(buffer_.line(i), key) >= 0;
        }
        hiddenFound_[h] = found;
        protocol_ << (found ? QStringLiteral("Found: ") : QStringLiteral("Not found: ")) + key;
    }
    scanBusy_ = false;
    return total;
}

bool TemplateEngine::ReplaceInEditor(const QString& searchText, const QString& replacementText)
{
    return replace(searchText, &replacementText, nullptr);
}

bool TemplateEngine::FillSlot(const std::function<QString()>& makeValue)
{
    static const QString key = QString::fromLatin1(kThumbnailSlotKey);
    return replace(key, nullptr, &makeValue);
}

bool TemplateEngine::replace(const QString& searchText, const QString* replacementText,
                             const std::function<QString()>* makeValue)
{
    if (replaceBusy_ || searchText.isEmpty())
        return false;
    replaceBusy_ = true;
    // Only the exact "$tpic$" in an edition with thumbnail slots fills a single slot. Otherwise
    // that key is replaced everywhere and the result is false.
    const bool oneSlot = edition_.thumbnailSlots && searchText == QLatin1String(kThumbnailSlotKey);
    const qsizetype keyLength = searchText.size();
    const CommandSet needed = CommandBit(searchText);

    // Only the lines that may hold the command are searched; any other key is searched everywhere.
    const bool everyLine = needed == 0;
    const qsizetype count = everyLine ? buffer_.lineCount() : static_cast<qsizetype>(buffer_.commandLines().size());
    for (qsizetype k = 0; k < count; ++k) {
        // The buffer may have been replaced while events ran: never read past its end.
        if (!everyLine && k >= static_cast<qsizetype>(buffer_.commandLines().size()))
            break;
        const qsizetype i = everyLine ? k : buffer_.commandLines()[static_cast<size_t>(k)];
        if (i >= buffer_.lineCount())
            break;
        // A listed line can have lost the command, since setLine keeps lines listed, so its own
        // set is checked.
        if (!everyLine && (buffer_.commands(i) & needed) == 0)
            continue;
        bool filled = false;
        qsizetype from = 0;
        for (qsizetype hit = FindCommand(buffer_.line(i), searchText); hit >= 0;
             hit = FindCommand(buffer_.line(i), searchText, from)) {
            // A slot is the template's own text: a key that a value brought in is none.
            if (oneSlot && !buffer_.isTemplateText(i, hit, keyLength)) {
                // The key came in with a value, so the search resumes one character further on.
                from = hit + 1;
                continue;
            }
            // The value is made per hit that will really be filled, so FillSlot asks for nothing
            // when no slot is left.
            const QString made = makeValue ? (*makeValue)() : QString();
            const QString& value = makeValue ? made : *replacementText;
            buffer_.replaceText(i, hit, keyLength, value);
            from = hit + value.size();  // never search what was just inserted
            if (oneSlot) {
                filled = true;
                break;
            }
        }
        // The pump steps once per searched line, after that line's hits have been replaced.
        pump_.step();
        if (filled) {
            replaceBusy_ = false;
            return true;
        }
    }
    replaceBusy_ = false;
    // This last step runs after the flag is cleared, so a replacement started from these events is
    // not refused.
    pump_.step();
    return false;
}

}  // namespace generator
