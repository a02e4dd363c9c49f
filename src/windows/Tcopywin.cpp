#include "windows/Tcopywin.h"

#include "windows/controls/TFormAutoSize.h"
#include "windows/WindowSetup.h"

namespace windows {

Tcopywin::Tcopywin(QWidget* parent) : controls::TModalDialog(parent)
{
    setUpWindow(this, "copywin", QStringLiteral("Copy files to destination directory"), 520, 393);
    FormAutoSize1 = new controls::TFormAutoSize(this, 393, true);
}

}  // namespace windows
