#pragma once
// Shows the program's open and save dialogs as real modal file dialogs. Installed once by each
// program at start-up.
class QWidget;

namespace platform {

// A dialog belongs to the window that asks (BoxPlacement.h); `owner` is the main window (may be
// null) for dialogs no window asks for.
void installWidgetFileDialogs(QWidget* owner);

}  // namespace platform
