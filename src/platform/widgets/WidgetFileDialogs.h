#pragma once
// Shows the program's open and save dialogs as real modal file dialogs. Installed once by each
// program at start-up.
#include "platform/FileDialogs.h"
#include "platform/widgets/WidgetMessageBox.h"

class QWidget;

namespace platform {

// A dialog belongs to the window that asks (BoxPlacement.h); the main window (`owner`, may be
// null) takes the dialogs no window asks for.
FileDialogResponder widgetFileDialogs(MainWindowSource mainWindow);
void installWidgetFileDialogs(QWidget* owner);

}  // namespace platform
