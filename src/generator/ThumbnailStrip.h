#pragma once
// Fills the $TPIC$ slots of a page with thumbnails: on index pages the next pictures of the
// list, on picture pages a strip around the page's own picture. Owned by the gallery run, which
// resets it at the start of every run; it keeps its place across the pages of one run. Nothing
// here fails: a thumbnail that cannot be read is written 10 x 10, a picture that cannot be
// measured "0x0".
#include "generator/PageContext.h"
#include "generator/TemplateBuffer.h"
#include "generator/TemplateEngine.h"

#include <QHash>
#include <QSize>

namespace generator {

class ThumbnailStrip {
public:
    // Start of a run: strip index 0, not exhausted.
    void reset();

    // Right after a page's template is loaded, before any command is replaced: sets the
    // template's own slots aside, so that a slot key that a later value brings in (a picture
    // named "a$TPIC$.jpg" in $PIC$) is never taken for a slot. Does nothing when the last scan
    // found no slot.
    void markTemplateSlots(TemplateBuffer& buffer, const TemplateEngine& engine);

    // Fills every slot of the page in the buffer, one call of the engine per slot, with the
    // slot counts of the engine's last scan. Only the slots marked for this page are filled
    // when the page was marked; otherwise every slot in the buffer is.
    void fillPage(TemplateEngine& engine, const PageContext& page);

private:
    struct Position {
        qint64 StripIndex = 0;
        bool StripExhausted = false;
        qint64 ThumbnailLinkNumber = 0;
    };

    QString nextSlotValue(const PageContext& page, bool pictureMode);
    QSize thumbnailSize(const QString& path);
    void restoreMarkedSlots(QStringList& hidden);
    void bringBackHidden(const QStringList& hidden);

    Position position_;
    // Thumbnail sizes of this run by path: the strip shows each thumbnail on many pages.
    QHash<QString, QSize> thumbnailSizes_;
    TemplateBuffer* markedBuffer_ = nullptr;
    quint64 markedGeneration_ = 0;
};

}  // namespace generator
