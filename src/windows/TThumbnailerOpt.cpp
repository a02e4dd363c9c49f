#include "windows/TThumbnailerOpt.h"

#include "windows/controls/TFormAutoSize.h"
#include "windows/WindowSetup.h"

namespace windows {

TThumbnailerOpt::TThumbnailerOpt(QWidget* parent) : controls::TModalDialog(parent)
{
    setUpWindow(this, "ThumbnailerOpt", QStringLiteral("Thumbnail options"), 520, 455);
    FormAutoSize1 = new controls::TFormAutoSize(this, 455, true);
}

}  // namespace windows
