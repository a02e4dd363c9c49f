#pragma once
// The template buffer: the lines of the template being scanned or turned into a page. The scan
// and every page load a template into it, the replacement edits it line by line, and the run
// saves it as a page in the encoding the template was read in. The template editor shows it.
// Owned by the program's generator state; it lives as long as the program.
#include "platform/TextFiles.h"

#include <QStringList>

namespace generator {

class TemplateBuffer {
public:
    // Replaces the lines with the file's; false (lines unchanged) when it cannot be read.
    bool load(const QString& path);
    // Writes every line with CR LF, all or nothing; false when it could not be written whole.
    bool save(const QString& path, platform::Durability durability) const;

    void setLines(const QStringList& lines);
    void clear();
    const QStringList& lines() const { return lines_; }
    qsizetype lineCount() const { return lines_.size(); }
    const QString& line(qsizetype index) const { return lines_.at(index); }
    void setLine(qsizetype index, const QString& text) { lines_[index] = text; }

    platform::TextEncoding encoding() const { return encoding_; }
    void setEncoding(platform::TextEncoding encoding) { encoding_ = encoding; }

    // Grows with every load, setLines and clear: tells a caller that the text was replaced.
    quint64 generation() const { return generation_; }

private:
    QStringList lines_;
    platform::TextEncoding encoding_ = platform::TextEncoding::Utf8;
    quint64 generation_ = 0;
};

}  // namespace generator
