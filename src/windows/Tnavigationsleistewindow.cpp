#include "windows/Tnavigationsleistewindow.h"

#include "windows/controls/TFormAutoSize.h"
#include "windows/WindowSetup.h"

namespace windows {

Tnavigationsleistewindow::Tnavigationsleistewindow(QWidget* parent) : controls::TModalDialog(parent)
{
    setUpWindow(this, "navigationsleistewindow", QStringLiteral("Options for $navigate$, $apage$, $npage$ and $ppage$"), 560, 395);
    FormAutoSize1 = new controls::TFormAutoSize(this, 395, false);
}

}  // namespace windows
