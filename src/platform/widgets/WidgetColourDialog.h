#pragma once
// Shows the program's colour dialog as a real modal colour dialog. Installed once by the
// program at start-up.
#include "platform/ColourDialog.h"
#include "platform/widgets/WidgetMessageBox.h"

class QWidget;

namespace platform {

// The dialog belongs to the window that asks (BoxPlacement.h), else to the main window (`owner`,
// may be null).
ColourDialogResponder widgetColourDialog(MainWindowSource mainWindow);
void installWidgetColourDialog(QWidget* owner);

}  // namespace platform
