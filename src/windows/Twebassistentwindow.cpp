#include "windows/Twebassistentwindow.h"

#include "windows/controls/TFormAutoSize.h"
#include "windows/WindowSetup.h"

namespace windows {

Twebassistentwindow::Twebassistentwindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setUpWindow(this, "webassistentwindow", QStringLiteral("Gallery assistent"), 560, 115);
    FormAutoSize1 = new controls::TFormAutoSize(this, 115, true);
}

}  // namespace windows
