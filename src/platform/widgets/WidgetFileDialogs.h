#pragma once
// Shows the program's open and save dialogs as real modal file dialogs. Installed once by each
// program at start-up.
class QWidget;

namespace platform {

// `owner` is the main window (may be null).
void installWidgetFileDialogs(QWidget* owner);

}  // namespace platform
