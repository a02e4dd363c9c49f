#include "windows/Tfilelistedit.h"

#include "windows/controls/TFormAutoSize.h"
#include "windows/WindowSetup.h"

namespace windows {

Tfilelistedit::Tfilelistedit(QWidget* parent) : controls::TModalDialog(parent)
{
    setUpWindow(this, "filelistedit", QStringLiteral("Add \".jpg\" pictures to the list"), 420, 283);
    FormAutoSize1 = new controls::TFormAutoSize(this, 283, false);
}

}  // namespace windows
