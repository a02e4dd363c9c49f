#pragma once
// Shows the program's colour dialog as a real modal colour dialog. Installed once by the
// program at start-up.
class QWidget;

namespace platform {

// The dialog belongs to the modal window in front (a window that stays on top keeps its
// dialog above it), else to `owner` (may be null).
void installWidgetColourDialog(QWidget* owner);

}  // namespace platform
