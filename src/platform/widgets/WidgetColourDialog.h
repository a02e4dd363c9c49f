#pragma once
// Shows the program's colour dialog as a real modal colour dialog. Installed once by the
// program at start-up.
class QWidget;

namespace platform {

// The dialog belongs to the window that asks (BoxPlacement.h), else to `owner`, the main window
// (may be null).
void installWidgetColourDialog(QWidget* owner);

}  // namespace platform
