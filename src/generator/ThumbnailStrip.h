#pragma once
// Fills the $TPIC$ slots of a page with thumbnails: on index pages the next pictures of the
// list, on picture pages a strip around the page's own picture. Keeps its place across the
// pages of one run.
#include "generator/PageContext.h"
#include "generator/TemplateEngine.h"

namespace generator {

class ThumbnailStrip {
public:
    // Start of a run: strip index 0, not exhausted.
    void reset();
    // Fills every slot of the page in the buffer, one call of the engine per slot.
    void fillPage(TemplateEngine& engine, const PageContext& page);

private:
    qint64 StripIndex = 0;
    bool StripExhausted = false;
    qint64 ThumbnailLinkNumber = 0;
};

}  // namespace generator
