#include "generator/ThumbnailStrip.h"

#include "generator/CommandSearch.h"
#include "generator/PageHelpers.h"
#include "picture/JpegCodec.h"

namespace generator {

namespace {

const QString& SlotKey()
{
    static const QString key = QString::fromLatin1(kThumbnailSlotKey);
    return key;
}

// Stand-ins that no command key can match (they keep the "$" at both ends, so no key that
// touches a slot changes its matches) and that no file name written by a person holds.
// A template slot keeps its four letters between two fences, so they come back as written.
constexpr QChar kSlotFence(0xFDD0);
constexpr qsizetype kSlotLetters = 4;  // "TPIC" in the template's letter case

QString TemplateSlotMark(QStringView letters)
{
    QString mark;
    mark.reserve(letters.size() + 4);
    mark.append(QLatin1Char('$')).append(kSlotFence).append(letters);
    mark.append(kSlotFence).append(QLatin1Char('$'));
    return mark;
}

const QString& HiddenSlotMark()
{
    static const QString mark = QStringLiteral("$\uFDD1$");
    return mark;
}

}  // namespace

void ThumbnailStrip::reset()
{
    position_ = Position();
    thumbnailSizes_.clear();
    markedBuffer_ = nullptr;
}

void ThumbnailStrip::markTemplateSlots(TemplateBuffer& buffer, const TemplateEngine& engine)
{
    markedBuffer_ = nullptr;
    if (engine.count(TPIC) <= 0)
        return;
    for (qsizetype i = 0; i < buffer.lineCount(); ++i) {
        QString line = buffer.line(i);
        bool changed = false;
        for (qsizetype hit = FindCommand(line, SlotKey()); hit >= 0;) {
            const QString mark = TemplateSlotMark(QStringView(line).mid(hit + 1, kSlotLetters));
            line.replace(hit, SlotKey().size(), mark);
            changed = true;
            hit = FindCommand(line, SlotKey(), hit + mark.size());
        }
        if (changed)
            buffer.setLine(i, line);
    }
    markedBuffer_ = &buffer;
    markedGeneration_ = buffer.generation();
}

void ThumbnailStrip::restoreMarkedSlots(QStringList& hidden)
{
    TemplateBuffer& buffer = *markedBuffer_;
    for (qsizetype i = 0; i < buffer.lineCount(); ++i) {
        QString line = buffer.line(i);
        bool changed = false;
        // Slot keys that earlier values brought in are set aside first, in buffer order.
        for (qsizetype hit = FindCommand(line, SlotKey()); hit >= 0;
             hit = FindCommand(line, SlotKey(), hit + HiddenSlotMark().size())) {
            hidden << line.mid(hit, SlotKey().size());
            line.replace(hit, SlotKey().size(), HiddenSlotMark());
            changed = true;
        }
        // Only the fenced letters are put back, not the "$" around them: a command before the
        // strip may have taken a "$" that it shares with a slot (as in "$PIC$TPIC$"), and the
        // rest of that slot stays template text, as it would have without the mark.
        for (qsizetype at = line.indexOf(kSlotFence); at >= 0; at = line.indexOf(kSlotFence, at)) {
            const qsizetype close = at + kSlotLetters + 1;
            if (close < line.size() && line.at(close) == kSlotFence) {
                line.remove(close, 1);
                line.remove(at, 1);
                changed = true;
            } else {
                ++at;
            }
        }
        if (changed)
            buffer.setLine(i, line);
    }
}

void ThumbnailStrip::bringBackHidden(const QStringList& hidden)
{
    TemplateBuffer& buffer = *markedBuffer_;
    qsizetype next = 0;
    for (qsizetype i = 0; i < buffer.lineCount() && next < hidden.size(); ++i) {
        QString line = buffer.line(i);
        bool changed = false;
        for (qsizetype hit = line.indexOf(HiddenSlotMark()); hit >= 0 && next < hidden.size();
             hit = line.indexOf(HiddenSlotMark(), hit + hidden.at(next - 1).size())) {
            line.replace(hit, HiddenSlotMark().size(), hidden.at(next++));
            changed = true;
        }
        if (changed)
            buffer.setLine(i, line);
    }
}

void ThumbnailStrip::fillPage(TemplateEngine& engine, const PageContext& page)
{
    const bool marked = markedBuffer_ && markedBuffer_->generation() == markedGeneration_;
    // Without a slot in the template there is no strip, whatever earlier values brought in.
    if (engine.count(TPIC) <= 0) {
        markedBuffer_ = nullptr;
        return;
    }
    const bool pictureMode = engine.count(PIC) > 0;
    if (pictureMode)
        position_.StripIndex = page.PageIndex;
    position_.ThumbnailLinkNumber = page.FirstPageNumber + page.PageIndex;

    QStringList hidden;
    if (marked)
        restoreMarkedSlots(hidden);
    for (;;) {
        // The value is made before the engine says whether a slot is left; when none is, the
        // strip stays where it was, so the next index page starts at the first picture not shown.
        const Position before = position_;
        const QString value = nextSlotValue(page, pictureMode);
        if (!engine.ReplaceInEditor(SlotKey(), value)) {
            position_ = before;
            break;
        }
    }
    if (marked && markedBuffer_->generation() == markedGeneration_)
        bringBackHidden(hidden);
    markedBuffer_ = nullptr;
}

QSize ThumbnailStrip::thumbnailSize(const QString& path)
{
    const auto known = thumbnailSizes_.constFind(path);
    if (known != thumbnailSizes_.constEnd())
        return *known;
    const auto read = picture::ReadPictureDimensions(path);
    const QSize size = read ? QSize(read->width, read->height) : QSize(kNotLoadedSize, kNotLoadedSize);
    thumbnailSizes_.insert(path, size);
    return size;
}

QString ThumbnailStrip::nextSlotValue(const PageContext& page, bool pictureMode)
{
    const qint64 pictureCount = page.PictureList.size();
    QString thumb;
    if (position_.StripIndex < pictureCount)
        thumb = page.PictureList.at(position_.StripIndex);
    else
        position_.StripExhausted = true;

    QString value;
    if (!position_.StripExhausted) {
        const options::GalleryOptions& o = page.Options;
        const QString thumbPath = page.Paths.ThumbnailSubDir + thumb;
        const QSize size = thumbnailSize(page.Paths.ThumbnailBaseDir + thumbPath);
        const QString alt = o.HiddenSwitches.radioalternative == 0
            ? AttributeText(BackslashesToSlashes(LastPathPart(thumbPath)))
            : HtmlEncode(o.Hidden.TpicAltText);
        if (pictureMode) {
            const QString target =
                page.Naming.UseDifferentFirst && thumb == page.FirstListedPicture
                ? page.Naming.FirstPageFileName
                : NumberedPageName(page.Naming, position_.ThumbnailLinkNumber);
            value = QStringLiteral("<a href=\"") + AttributeText(target) + QStringLiteral(".html\">");
        } else {
            value = QStringLiteral("<a href=\"")
                + AttributeText(BackslashesToSlashes(page.Paths.PictureSubPath) + thumb)
                + QLatin1Char('"');
            if (o.HiddenSwitches.usetargetcommand)
                value += QStringLiteral(" target=\"") + AttributeText(o.Hidden.TpicTarget)
                    + QLatin1Char('"');
            value += QLatin1Char('>');
        }
        value += QStringLiteral("<img SRC=\"") + AttributeText(BackslashesToSlashes(thumbPath))
            + QStringLiteral("\" ALT=\"") + alt + QStringLiteral("\" NOSAVE BORDER=")
            + QString::number(o.ThumbnailSwitches.BorderWidth) + QStringLiteral(" height=")
            + QString::number(size.height()) + QStringLiteral(" width=")
            + QString::number(size.width()) + QStringLiteral("></a>");

        if (o.Hidden.ShowFileName)
            value += QStringLiteral("<BR>") + HtmlEncode(thumb);
        if (o.Hidden.ShowDimensions) {
            quint16 width = 0, height = 0;
            ReadJpegSize(page.PictureDir + thumb, width, height);
            value += QStringLiteral("<BR>") + QString::number(width) + QLatin1Char('x')
                + QString::number(height);
        }
        if (o.Hidden.ShowFileSize)
            value += QStringLiteral("<BR>") + FileSizeText(page.PictureDir + thumb);
    }

    ++position_.StripIndex;
    ++position_.ThumbnailLinkNumber;
    if (!pictureMode) {
        if (position_.StripIndex > pictureCount)
            position_.StripExhausted = true;
    } else if (position_.StripIndex > page.LastPictureIndex) {
        // The strip wraps around to the first picture and the first page.
        position_.StripIndex = 0;
        position_.ThumbnailLinkNumber = page.FirstPageNumber;
    }
    return value;
}

}  // namespace generator
