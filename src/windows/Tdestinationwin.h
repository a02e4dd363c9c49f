#pragma once
// The destination-directory window: chooses the directory the copy window copies pictures into.
// Created once at start-up and kept hidden until its handlers are built; it holds no behaviour
// yet, so nothing in it can fail.
#include "windows/controls/TModalDialog.h"

namespace controls {
class TFormAutoSize;
}

namespace windows {

class Tdestinationwin : public controls::TModalDialog {
    Q_OBJECT
public:
    explicit Tdestinationwin(QWidget* parent = nullptr);
    controls::TFormAutoSize* FormAutoSize1;
};

}  // namespace windows
