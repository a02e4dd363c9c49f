#include "windows/Tdestinationwin.h"

#include "windows/controls/TFormAutoSize.h"
#include "windows/WindowSetup.h"

namespace windows {

Tdestinationwin::Tdestinationwin(QWidget* parent) : controls::TModalDialog(parent)
{
    setUpWindow(this, "destinationwin", QStringLiteral("Select your destination directory for the pictures"), 520, 453);
    FormAutoSize1 = new controls::TFormAutoSize(this, 453, true);
}

}  // namespace windows
