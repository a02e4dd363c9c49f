#include "windows/Tshowfullpicture.h"

#include "windows/WindowSetup.h"

namespace windows {

Tshowfullpicture::Tshowfullpicture(QWidget* parent) : controls::TModalDialog(parent)
{
    setUpWindow(this, "showfullpicture", QStringLiteral("Show picture"), 640, 480);
}

}  // namespace windows
