#pragma once
// The template buffer: the lines of the template being scanned or turned into a page. The scan
// and every page load a template into it, the replacement edits it line by line, and the run
// saves it as a page in the encoding the template was read in. The template editor shows it.
// Besides the text it knows, for every line, which stretches a command value put there, so the
// thumbnail strip can tell the template's own slots from slot keys a value brought in; nothing
// of that is ever written into the text. Owned by the program's generator state; it lives as
// long as the program.
#include "generator/CommandSearch.h"
#include "platform/Files.h"
#include "platform/TextFiles.h"

#include <QStringList>
#include <vector>

namespace generator {

// A stretch of a line that a command value put there. An empty one marks where a value without
// text went: the template text on its two sides was not side by side in the template.
struct InsertedText {
    qsizetype start = 0;
    qsizetype length = 0;
};

class TemplateBuffer {
public:
    // Replaces the lines with the file's; false (lines unchanged) when it cannot be read. The
    // file is read again every time, unless it is provably the one read last: same device,
    // inode, size, and modification and change times to the nanosecond, with a modification
    // time far enough before that read that a later change cannot have kept it.
    bool load(const QString& path);
    // Writes every line with CR LF, all or nothing, as the editor saves a template: a text that
    // begins with U+FEFF reads back whole (TextFiles.h). False when it could not be written whole.
    bool save(const QString& path, platform::Durability durability) const;
    // The bytes of a page made from the template: every line with CR LF, a mark in front only
    // when the template had one.
    QByteArray pageBytes() const;

    // Whole lines set this way count as template text.
    void setLines(const QStringList& lines);
    void clear();
    const QStringList& lines() const { return lines_; }
    qsizetype lineCount() const { return lines_.size(); }
    const QString& line(qsizetype index) const { return lines_.at(index); }
    void setLine(qsizetype index, const QString& text);
    // The commands a line may hold (CommandSearch.h): never fewer than it holds, so a search
    // for a command skips the lines without its bit.
    CommandSet commands(qsizetype index) const { return commands_[static_cast<size_t>(index)]; }
    // The lines whose set is not empty, in order.
    const std::vector<qsizetype>& commandLines() const { return commandLines_; }

    // Replaces `length` characters at `position` of a line by a command value, and notes them
    // as inserted text.
    void replaceText(qsizetype index, qsizetype position, qsizetype length, const QString& value);
    // True when the characters [position, position + length) of the line are template text that
    // stood side by side in the template: no value put any of them there or went between them.
    bool isTemplateText(qsizetype index, qsizetype position, qsizetype length) const;

    platform::TextEncoding encoding() const { return encoding_; }
    void setEncoding(platform::TextEncoding encoding) { encoding_ = encoding; }
    // The template began with a byte-order mark; a page saved from it begins with one too.
    bool byteOrderMark() const { return byteOrderMark_; }
    void setByteOrderMark(bool mark) { byteOrderMark_ = mark; }

    // How many loads read their file (for tests of the reuse).
    quint64 filesRead() const { return filesRead_; }

private:
    // New lines: every line's commands looked up, then textReplaced().
    void linesReplaced();
    void textReplaced();
    void noteCommands(qsizetype index, CommandSet commands);

    QStringList lines_;
    std::vector<CommandSet> commands_;
    std::vector<qsizetype> commandLines_;
    // Inserted stretches per line, sorted by start; shorter than lines_ when the last lines
    // hold none.
    std::vector<std::vector<InsertedText>> inserted_;
    std::vector<InsertedText> scratch_;
    platform::TextEncoding encoding_ = platform::TextEncoding::Utf8;
    bool byteOrderMark_ = false;

    // The file read last, as read, while it may be reused.
    struct ReadFile {
        QString path;
        platform::FileStamp stamp;
        QStringList lines;
        std::vector<CommandSet> commands;
        platform::TextEncoding encoding = platform::TextEncoding::Utf8;
        bool byteOrderMark = false;
    };
    std::optional<ReadFile> lastRead_;
    quint64 filesRead_ = 0;
};

}  // namespace generator
