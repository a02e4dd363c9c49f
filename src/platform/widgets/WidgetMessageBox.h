#pragma once
// Shows the program's message boxes as real modal boxes (plain text, "\r" breaks as line
// breaks, no icon unless one is asked for). Installed once by each program at start-up.
#include "platform/MessageBox.h"

#include <functional>

class QWidget;

namespace platform {

// The program's main window, asked for at each box: the boxes can be installed before the
// windows are built. Null while there is none.
using MainWindowSource = std::function<QWidget*()>;

// The responder that shows them, for a gallery run that is given its message box.
MessageBoxResponder widgetMessageBoxes(MainWindowSource mainWindow);
MessageBoxResponder widgetMessageBoxes(QWidget* owner);

// A box belongs to the window that asks (BoxPlacement.h); the main window (`owner`, may be null)
// takes the boxes no window asks for. Esc and the close box mean Cancel in OK+Cancel boxes.
void installWidgetMessageBoxes(QWidget* owner);

}  // namespace platform
