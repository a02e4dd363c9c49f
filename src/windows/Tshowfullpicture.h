#pragma once
// The full-picture viewer: the picture of the preview at the largest size that fits, with its own stepping.
// Created once at start-up and kept hidden until its handlers are built; it holds no behaviour
// yet, so nothing in it can fail.
#include "windows/controls/TModalDialog.h"

namespace windows {

class Tshowfullpicture : public controls::TModalDialog {
    Q_OBJECT
public:
    explicit Tshowfullpicture(QWidget* parent = nullptr);
};

}  // namespace windows
