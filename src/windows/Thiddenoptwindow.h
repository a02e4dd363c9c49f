#pragma once
// The hidden-command options window: texts and use switches of the hidden commands. Created
// once at start-up. So far it holds only its five use switches (read by the main window's first
// activation); nothing in it can fail.
#include "windows/controls/TModalDialog.h"

class QCheckBox;

namespace controls {
class TFormAutoSize;
}

namespace windows {

class Thiddenoptwindow : public controls::TModalDialog {
    Q_OBJECT
public:
    explicit Thiddenoptwindow(QWidget* parent = nullptr);

    QCheckBox* usecommentcommand;
    QCheckBox* useauthorcommand;
    QCheckBox* usekeywordscommand;
    QCheckBox* usepagecommand;
    QCheckBox* usetargetcommand;
    controls::TFormAutoSize* FormAutoSize1;
};

}  // namespace windows
