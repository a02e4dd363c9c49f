#pragma once
// Shows the program's colour dialog as a real modal colour dialog. Put in place by the program
// at start-up.
#include "platform/ColourDialog.h"
#include "platform/widgets/BoxOwner.h"
#include "platform/widgets/QtOwnDialog.h"

namespace platform {

// The dialog belongs to the window that asks (BoxOwner.h), else to the main window (may be
// null). While `qtOwnDialog` holds, the dialog is Qt's own.
ColourDialogResponder widgetColourDialog(MainWindowSource mainWindow,
                                         QtOwnDialogWanted qtOwnDialog);

}  // namespace platform
