#pragma once
// Shows the program's open and save dialogs as real modal file dialogs. Put in place by each
// program at start-up.
#include "platform/FileDialogs.h"
#include "platform/widgets/BoxOwner.h"

namespace platform {

// Whether a dialog must be Qt's own rather than the desktop's chooser, asked at each dialog.
using QtOwnDialogWanted = std::function<bool()>;

// A dialog belongs to the window that asks (BoxOwner.h); the main window (may be null) takes
// the dialogs no window asks for. While `qtOwnDialog` holds, the dialog is Qt's own: the
// desktop's chooser takes no stay-on-top hint and opens beneath a window that stays on top.
FileDialogResponder widgetFileDialogs(MainWindowSource mainWindow, QtOwnDialogWanted qtOwnDialog);

}  // namespace platform
