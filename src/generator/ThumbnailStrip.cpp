#include "generator/ThumbnailStrip.h"

#include "generator/PageHelpers.h"
#include "picture/JpegCodec.h"

#include <QStringBuilder>
#include <utility>

namespace generator {

void ThumbnailStrip::reset()
{
    position_ = Position();
    thumbnailSizes_.clear();
    pictureSizes_.clear();
}

void ThumbnailStrip::fillPage(TemplateEngine& engine, const PageContext& page)
{
    // Without a slot in the template's scan there is no strip.
    if (engine.count(TPIC) <= 0)
        return;
    const bool pictureMode = engine.count(PIC) > 0;
    if (pictureMode)
        position_.StripIndex = page.PageIndex;

    // The engine fills only the template's own slots, never a slot key that a value brought in.
    // A value is made only for a slot the engine found: when none is left, the strip stays where
    // it is, so the next index page starts at the first picture not shown.
    while (engine.FillSlot([&] { return nextSlotValue(page, pictureMode); })) {
    }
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

QSize ThumbnailStrip::shownPictureSize(const QString& path)
{
    const auto known = pictureSizes_.constFind(path);
    if (known != pictureSizes_.constEnd())
        return *known;
    quint16 width = 0, height = 0;
    // The picture's size as seen, like its own page states it; a thumbnail's own size is the
    // thumbnail file's, already upright.
    picture::Size upright;
    if (ReadJpegSize(path, width, height)) {
        const auto header = picture::ReadPictureDimensions(path);
        upright = picture::UprightSize({width, height}, header ? header->orientation : 1);
    }
    const QSize size(upright.width, upright.height);
    pictureSizes_.insert(path, size);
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
            ? AttributeText(LastPathPart(thumbPath))
            : HtmlEncode(o.Hidden.TpicAltText);
        value.reserve(160 + 2 * thumbPath.size());
        if (pictureMode) {
            // The page of the picture at index s is page s; every thumbnail of the first picture
            // leads to the first page, which may have a name of its own.
            const bool firstPicture = page.Naming.UseDifferentFirst && thumb == page.FirstListedPicture;
            const QString target = page.pageFileName(firstPicture ? 0 : position_.StripIndex);
            value += QLatin1String("<a href=\"") % LinkTarget(target) % QLatin1String("\">");
        } else {
            value += QLatin1String("<a href=\"") % LinkTarget(page.Paths.PictureSubPath + thumb)
                % QLatin1Char('"');
            if (o.HiddenSwitches.usetargetcommand)
                value += QLatin1String(" target=\"") % AttributeText(o.Hidden.TpicTarget) % QLatin1Char('"');
            value += QLatin1Char('>');
        }
        value += QLatin1String("<img SRC=\"") % LinkTarget(thumbPath) % QLatin1String("\" ALT=\"") % alt
            % QLatin1String("\" NOSAVE BORDER=") % QString::number(o.ThumbnailSwitches.BorderWidth)
            % QLatin1String(" height=") % QString::number(size.height()) % QLatin1String(" width=")
            % QString::number(size.width()) % QLatin1String("></a>");

        if (o.Hidden.ShowFileName)
            value += QStringLiteral("<BR>") + HtmlEncode(thumb);
        if (o.Hidden.ShowDimensions) {
            const QSize shown = shownPictureSize(page.PictureDir + thumb);
            value += QStringLiteral("<BR>") + QString::number(shown.width()) + QLatin1Char('x')
                + QString::number(shown.height());
        }
        if (o.Hidden.ShowFileSize)
            value += QStringLiteral("<BR>") + FileSizeText(page.PictureDir + thumb);
    }

    ++position_.StripIndex;
    if (!pictureMode) {
        if (position_.StripIndex > pictureCount)
            position_.StripExhausted = true;
    } else if (position_.StripIndex > page.LastPictureIndex) {
        // The strip wraps around to the first picture and the first page.
        position_.StripIndex = 0;
    }
    return value;
}

}  // namespace generator
