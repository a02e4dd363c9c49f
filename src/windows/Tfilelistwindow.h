#pragma once
// The sorting-list window: orders the pictures of a run and saves the order as a sorting list.
// Created once at start-up. So far it holds only its status lamps, which the template scan and
// the main window's first activation set; nothing in it can fail.
#include "windows/controls/TModalDialog.h"

namespace controls {
class TFormAutoSize;
class TMyLed;
}  // namespace controls

namespace windows {

class Tfilelistwindow : public controls::TModalDialog {
    Q_OBJECT
public:
    explicit Tfilelistwindow(QWidget* parent = nullptr);

    // " Found " lamps of the four hidden commands, then the five " Use " lamps.
    controls::TMyLed* MyLed1;
    controls::TMyLed* MyLed2;
    controls::TMyLed* MyLed3;
    controls::TMyLed* MyLed4;
    controls::TMyLed* MyLed6;
    controls::TMyLed* MyLed7;
    controls::TMyLed* MyLed8;
    controls::TMyLed* MyLed9;
    controls::TMyLed* MyLed10;
    controls::TFormAutoSize* FormAutoSize1;
};

}  // namespace windows
