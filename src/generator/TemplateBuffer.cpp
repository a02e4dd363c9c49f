#include "generator/TemplateBuffer.h"

namespace generator {

bool TemplateBuffer::load(const QString& path)
{
    auto file = platform::readTextLines(path);
    if (!file)
        return false;
    lines_ = std::move(file->lines);
    encoding_ = file->encoding;
    ++generation_;
    return true;
}

bool TemplateBuffer::save(const QString& path, platform::Durability durability) const
{
    return platform::writeTextLines(path, lines_, durability, encoding_);
}

void TemplateBuffer::setLines(const QStringList& lines)
{
    lines_ = lines;
    ++generation_;
}

void TemplateBuffer::clear()
{
    lines_.clear();
    ++generation_;
}

}  // namespace generator
