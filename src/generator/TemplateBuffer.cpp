#include "generator/TemplateBuffer.h"

#include "generator/TemplateCommands.h"
#include "platform/AtomicWrite.h"
#include "platform/TextFiles.h"

#include <algorithm>

namespace generator {

namespace {
// File times come from a clock that may run a tick (or, on some file systems, seconds) behind
// the real time: only a file whose modification time lies further back than this before it was
// read cannot have its content changed again without changing that time. (The change time is
// compared as well, which catches a modification time set back by hand.)
constexpr qint64 kFileTimeSlackNs = 3'000'000'000;
}  // namespace

bool TemplateBuffer::load(const QString& path)
{
    if (lastRead_ && lastRead_->path == path && platform::fileStamp(path) == lastRead_->stamp) {
        lines_ = lastRead_->lines;
        commands_ = lastRead_->commands;
        encoding_ = lastRead_->encoding;
        byteOrderMark_ = lastRead_->byteOrderMark;
        textReplaced();
        return true;
    }
    const qint64 readStart = platform::realTimeNs();
    auto file = platform::readStampedFile(path);
    if (!file)
        return false;
    ++filesRead_;
    platform::TextFile text = platform::textFileOf(file->bytes);
    lines_ = std::move(text.lines);
    encoding_ = text.encoding;
    byteOrderMark_ = text.byteOrderMark;
    linesReplaced();

    const platform::FileStamp& stamp = file->stamp;
    if (stamp.modifiedNs < readStart - kFileTimeSlackNs)
        lastRead_ = ReadFile{path, stamp, lines_, commands_, encoding_, byteOrderMark_};
    else
        lastRead_.reset();
    return true;
}

bool TemplateBuffer::save(const QString& path, platform::Durability durability) const
{
    // The editor's text is read back as a template: a first U+FEFF keeps a mark in front.
    const auto mark = byteOrderMark_ ? platform::ByteOrderMark::Always : platform::ByteOrderMark::ToReadBack;
    return platform::writeFileAtomically(path, platform::textFileBytes(lines_, encoding_, mark), durability);
}

QByteArray TemplateBuffer::pageBytes() const
{
    // A page is the template's text as the values made it: the template's own mark, and no other.
    const auto mark = byteOrderMark_ ? platform::ByteOrderMark::Always : platform::ByteOrderMark::None;
    return platform::textFileBytes(lines_, encoding_, mark);
}

void TemplateBuffer::setLines(const QStringList& lines)
{
    lines_ = lines;
    linesReplaced();
}

void TemplateBuffer::linesReplaced()
{
    commands_.resize(static_cast<size_t>(lines_.size()));
    for (qsizetype i = 0; i < lines_.size(); ++i)
        commands_[static_cast<size_t>(i)] = CommandsIn(lines_.at(i));
    textReplaced();
}

void TemplateBuffer::clear()
{
    lines_.clear();
    commands_.clear();
    textReplaced();
}

void TemplateBuffer::textReplaced()
{
    for (auto& line : inserted_)
        line.clear();  // keeps the memory for the next page
    commandLines_.clear();
    for (size_t i = 0; i < commands_.size(); ++i)
        if (commands_[i] != 0)
            commandLines_.push_back(static_cast<qsizetype>(i));
}

void TemplateBuffer::noteCommands(qsizetype index, CommandSet commands)
{
    if (commands == 0)
        return;
    const auto at = std::lower_bound(commandLines_.begin(), commandLines_.end(), index);
    if (at == commandLines_.end() || *at != index)
        commandLines_.insert(at, index);
    commands_[static_cast<size_t>(index)] |= commands;
}

void TemplateBuffer::setLine(qsizetype index, const QString& text)
{
    lines_[index] = text;
    commands_[static_cast<size_t>(index)] = 0;
    noteCommands(index, CommandsIn(text));  // a line that lost its commands stays listed: harmless
    if (static_cast<size_t>(index) < inserted_.size())
        inserted_[static_cast<size_t>(index)].clear();
}

void TemplateBuffer::replaceText(qsizetype index, qsizetype position, qsizetype length,
                                 const QString& value)
{
    QString& line = lines_[index];
    line.replace(position, length, value);
    // A command the value holds, or one that now runs across either of its ends, is new to the
    // line; one the replaced text held may stay noted.
    const qsizetype reach = kLongestCommandKey - 1;
    const qsizetype from = std::max<qsizetype>(position - reach, 0);
    const qsizetype to = std::min(position + value.size() + reach, line.size());
    noteCommands(index, CommandsIn(QStringView(line).mid(from, to - from)));
    if (inserted_.size() < static_cast<size_t>(lines_.size()))
        inserted_.resize(static_cast<size_t>(lines_.size()));
    std::vector<InsertedText>& spans = inserted_[static_cast<size_t>(index)];

    // Stretches before the replaced text stay, those behind it move by the change of length;
    // the parts of a stretch that the replaced text covered belong to the new value.
    const qsizetype end = position + length;
    const qsizetype shift = value.size() - length;
    scratch_.clear();
    bool placed = false;
    const auto place = [&] {
        if (!placed)
            scratch_.push_back({position, value.size()});
        placed = true;
    };
    for (const InsertedText& s : spans) {
        const qsizetype sEnd = s.start + s.length;
        if (s.length == 0 ? s.start <= position : sEnd <= position) {
            scratch_.push_back(s);
            continue;
        }
        if (s.start >= end) {
            place();
            scratch_.push_back({s.start + shift, s.length});
            continue;
        }
        if (s.length == 0)
            continue;  // a mark inside the replaced text goes with it
        if (s.start < position)
            scratch_.push_back({s.start, position - s.start});
        place();
        if (sEnd > end)
            scratch_.push_back({end + shift, sEnd - end});
    }
    place();
    spans.swap(scratch_);
}

bool TemplateBuffer::isTemplateText(qsizetype index, qsizetype position, qsizetype length) const
{
    if (static_cast<size_t>(index) >= inserted_.size())
        return true;
    const qsizetype end = position + length;
    for (const InsertedText& s : inserted_[static_cast<size_t>(index)]) {
        if (s.start >= end)
            break;
        if (s.length == 0 ? s.start > position : s.start + s.length > position)
            return false;
    }
    return true;
}

}  // namespace generator
