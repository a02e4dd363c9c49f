#pragma once
// The picture-choice dialog: adds pictures of the directory to the sorting list.
// Created once at start-up and kept hidden until its handlers are built; it holds no behaviour
// yet, so nothing in it can fail.
#include "windows/controls/TModalDialog.h"

namespace controls {
class TFormAutoSize;
}

namespace windows {

class Tfilelistedit : public controls::TModalDialog {
    Q_OBJECT
public:
    explicit Tfilelistedit(QWidget* parent = nullptr);
    controls::TFormAutoSize* FormAutoSize1;
};

}  // namespace windows
