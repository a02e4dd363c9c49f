#pragma once
// The navigation-bar options window: texts and switches of $NAVIGATE$, $APAGE$, $NPAGE$ and $PPAGE$.
// Created once at start-up and kept hidden until its handlers are built; it holds no behaviour
// yet, so nothing in it can fail.
#include "windows/controls/TModalDialog.h"

namespace controls {
class TFormAutoSize;
}

namespace windows {

class Tnavigationsleistewindow : public controls::TModalDialog {
    Q_OBJECT
public:
    explicit Tnavigationsleistewindow(QWidget* parent = nullptr);
    controls::TFormAutoSize* FormAutoSize1;
};

}  // namespace windows
