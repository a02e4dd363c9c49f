#pragma once
// Shows the program's open and save dialogs as real modal file dialogs. Put in place by each
// program at start-up.
#include "platform/FileDialogs.h"
#include "platform/widgets/BoxPlacement.h"

namespace platform {

// A dialog belongs to the window that asks (BoxPlacement.h); the main window (may be null)
// takes the dialogs no window asks for.
FileDialogResponder widgetFileDialogs(MainWindowSource mainWindow);

}  // namespace platform
