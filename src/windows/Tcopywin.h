#pragma once
// The copy window: copies and renames the selected pictures into the destination directory.
// Created once at start-up and kept hidden until its handlers are built; it holds no behaviour
// yet, so nothing in it can fail.
#include "windows/controls/TModalDialog.h"

namespace controls {
class TFormAutoSize;
}

namespace windows {

class Tcopywin : public controls::TModalDialog {
    Q_OBJECT
public:
    explicit Tcopywin(QWidget* parent = nullptr);
    controls::TFormAutoSize* FormAutoSize1;
};

}  // namespace windows
