#pragma once
// What the version-2 run asks of its window side: the values the controls show, the picture
// list as the picture-list window holds it, that window shown modally, and the display of what
// happens (the same events as version 3's run; a Preparing event asks the window to save its
// main options). There is no thumbnailer, no sorting list and no hidden-command lamp here.
// Every call happens on the window thread, inside GalleryRun2::Button3Click.
#include "generator/GalleryHost.h"

namespace edition2 {

class GalleryHost2 : public generator::RunHost {
public:
    // Fills the picture-list window's list with the ticked thumbnails' captions and returns the
    // list as it holds them (in its sorted order while it sorts).
    virtual QStringList BuildPictureList() = 0;

    // Shows the picture-list window modally on `pictures` (the user may reorder them); 1 is
    // Proceed, 2 Cancel or the close box. Without a window the run proceeds as listed.
    virtual int ShowPictureListWindow(QStringList& pictures);
};

}  // namespace edition2
