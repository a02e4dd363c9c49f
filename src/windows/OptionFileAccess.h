#pragma once
// How the main window reaches the four option files it loads at its first activation and saves
// when the program closes. The option-file side implements it; without one, nothing is read or
// written. A load reports how far it got, so a file whose load stopped at a bad number is
// never overwritten with what the controls hold. The complete configurations of the File menu
// go through it too: they hold the values of every window.
#include "options/OptionFile.h"

namespace windows {

enum class OptionFile { Additional, Thumbnailer, HiddenCommand, Navigation };

class OptionFileAccess {
public:
    virtual ~OptionFileAccess() = default;
    virtual options::LoadResult load(OptionFile file) = 0;
    virtual void save(OptionFile file) = 0;
    // The File menu's "Load/Save complete configuration": the dialog, the file, the box.
    virtual void loadCompleteConfiguration() = 0;
    virtual void saveCompleteConfiguration() = 0;
};

}  // namespace windows
