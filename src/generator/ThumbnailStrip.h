#pragma once
// Fills the $TPIC$ slots of a page with thumbnails: on index pages the next pictures of the
// list, on picture pages a strip around the page's own picture. Owned by the gallery run, which
// resets it at the start of every run; it keeps its place across the pages of one run. Nothing
// here fails: a thumbnail that cannot be read is written 10 x 10, a picture that cannot be
// measured "0x0".
#include "generator/PageContext.h"
#include "generator/TemplateEngine.h"

#include <QHash>
#include <QSize>

namespace generator {

class ThumbnailStrip {
public:
    // Start of a run: strip index 0, not exhausted.
    void reset();

    // Fills every slot of the page in the buffer, one call of the engine per slot, with the
    // slot counts of the engine's last scan. A slot key that a value brought in (a picture
    // named "a$TPIC$.jpg" in $PIC$) is no slot: the engine knows the template's own text.
    void fillPage(TemplateEngine& engine, const PageContext& page);

private:
    struct Position {
        qint64 StripIndex = 0;
        bool StripExhausted = false;
    };

    QString nextSlotValue(const PageContext& page, bool pictureMode);
    QSize thumbnailSize(const QString& path);
    QSize shownPictureSize(const QString& path);

    Position position_;
    // Thumbnail sizes of this run by path: the strip shows each thumbnail on many pages.
    QHash<QString, QSize> thumbnailSizes_;
    // The pictures' sizes as their dimension lines state them, by path, for the same reason.
    QHash<QString, QSize> pictureSizes_;
};

}  // namespace generator
