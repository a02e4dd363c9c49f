#pragma once
// Shows the program's message boxes as real modal boxes (plain text, "\r" breaks as line
// breaks, no icon unless one is asked for). Installed once by each program at start-up.
#include "platform/MessageBox.h"

class QWidget;

namespace platform {

// The responder that shows them, for a gallery run that is given its message box.
MessageBoxResponder widgetMessageBoxes(QWidget* owner);

// A box belongs to the window that asks (BoxPlacement.h); `owner` is the main window (may be
// null) for boxes no window asks for. Esc and the close box mean Cancel in OK+Cancel boxes.
void installWidgetMessageBoxes(QWidget* owner);

}  // namespace platform
