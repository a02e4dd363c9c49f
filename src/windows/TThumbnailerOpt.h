#pragma once
// The thumbnail options window: size, compression, background and directory of the thumbnails.
// Created once at start-up and kept hidden until its handlers are built; it holds no behaviour
// yet, so nothing in it can fail.
#include "windows/controls/TModalDialog.h"

namespace controls {
class TFormAutoSize;
}

namespace windows {

class TThumbnailerOpt : public controls::TModalDialog {
    Q_OBJECT
public:
    explicit TThumbnailerOpt(QWidget* parent = nullptr);
    controls::TFormAutoSize* FormAutoSize1;
};

}  // namespace windows
