#include "windows/Twinrichedit.h"

#include "windows/WindowSetup.h"

namespace windows {

Twinrichedit::Twinrichedit(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setUpWindow(this, "winrichedit", QStringLiteral("Template source editor"), 640, 480);
}

}  // namespace windows
