#pragma once
// The start of the version-2 program: application title, the message boxes and dialogs, the six
// windows wired to their run and options file, the main window's first show, the message loop
// until it closes.
#include "edition2/MainWindowHost2.h"
#include "edition2/ProgramWindows2.h"
#include "edition2/run/GalleryRun2.h"

class QApplication;

namespace edition2 {

// The six windows, the window side of the run and of the options file, and the run, wired
// together. Owns them all; the run gets the message box of `services`.
class Galvora2Program {
public:
    explicit Galvora2Program(generator::RunServices services);
    ~Galvora2Program();
    Galvora2Program(const Galvora2Program&) = delete;
    Galvora2Program& operator=(const Galvora2Program&) = delete;

    ProgramWindows2 windows;
    MainWindowHost2 host{windows};
    GalleryRun2 run;
};

int runGalvora2(QApplication& app);

}  // namespace edition2
