#pragma once
// Shows the program's open and save dialogs as real modal file dialogs. Put in place by each
// program at start-up.
#include "platform/FileDialogs.h"
#include "platform/widgets/BoxOwner.h"
#include "platform/widgets/QtOwnDialog.h"

namespace platform {

// A dialog belongs to the window that asks (BoxOwner.h); the main window (may be null) takes
// the dialogs no window asks for. While `qtOwnDialog` holds, the dialog is Qt's own.
FileDialogResponder widgetFileDialogs(MainWindowSource mainWindow, QtOwnDialogWanted qtOwnDialog);

}  // namespace platform
