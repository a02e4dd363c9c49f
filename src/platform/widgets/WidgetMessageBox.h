#pragma once
// Shows the program's message boxes as real modal boxes (plain text, "\r" breaks as line
// breaks, no icon unless one is asked for). Put in place by each program at start-up, and given
// to its gallery run.
#include "platform/MessageBox.h"
#include "platform/widgets/BoxOwner.h"

class QWidget;

namespace platform {

// A box belongs to the window that asks (BoxOwner.h); the main window (may be null) takes
// the boxes no window asks for. Esc and the close box mean Cancel in OK+Cancel boxes.
MessageBoxResponder widgetMessageBoxes(MainWindowSource mainWindow);
// The same for a main window that exists already (`owner`).
MessageBoxResponder widgetMessageBoxes(QWidget* owner);

}  // namespace platform
