#include "generator/TemplateBuffer.h"

#include "platform/AtomicWrite.h"

namespace generator {

bool TemplateBuffer::load(const QString& path)
{
    auto file = platform::readTextLines(path);
    if (!file)
        return false;
    lines_ = std::move(file->lines);
    encoding_ = file->encoding;
    byteOrderMark_ = file->byteOrderMark;
    forgetInsertions();
    return true;
}

bool TemplateBuffer::save(const QString& path) const
{
    return platform::writeFileAtomically(path, platform::textLinesBytes(lines_, encoding_, byteOrderMark_));
}

void TemplateBuffer::setLines(const QStringList& lines)
{
    lines_ = lines;
    forgetInsertions();
}

void TemplateBuffer::clear()
{
    lines_.clear();
    forgetInsertions();
}

void TemplateBuffer::forgetInsertions()
{
    for (auto& line : inserted_)
        line.clear();  // keeps the memory for the next page
}

void TemplateBuffer::setLine(qsizetype index, const QString& text)
{
    lines_[index] = text;
    if (static_cast<size_t>(index) < inserted_.size())
        inserted_[static_cast<size_t>(index)].clear();
}

void TemplateBuffer::replaceText(qsizetype index, qsizetype position, qsizetype length,
                                 const QString& value)
{
    lines_[index].replace(position, length, value);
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
