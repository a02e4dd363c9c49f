#include "windows/Tfilelistwindow.h"

#include "windows/WindowSetup.h"
#include "windows/controls/ColorRef.h"
#include "windows/controls/TFormAutoSize.h"
#include "windows/controls/TMyLed.h"

namespace windows {
namespace {
controls::TMyLed* lamp(QWidget* parent, const char* name, int left, int top)
{
    auto* led = named<controls::TMyLed>(parent, name);
    led->setGeometry(left, top, 44, 16);
    led->setBorderWidth(1);
    led->setFrameStyle(QFrame::NoFrame);
    led->setPanelColor(controls::clBlack);
    led->setOnOff(false);
    return led;
}
}  // namespace

Tfilelistwindow::Tfilelistwindow(QWidget* parent) : controls::TModalDialog(parent)
{
    setUpWindow(this, "filelistwindow",
                QStringLiteral("Picture list and extended informations about your selected template"),
                640, 474);
    MyLed1 = lamp(this, "MyLed1", 560, 40);
    MyLed2 = lamp(this, "MyLed2", 560, 60);
    MyLed3 = lamp(this, "MyLed3", 560, 80);
    MyLed4 = lamp(this, "MyLed4", 560, 100);
    MyLed6 = lamp(this, "MyLed6", 560, 150);
    MyLed7 = lamp(this, "MyLed7", 560, 170);
    MyLed8 = lamp(this, "MyLed8", 560, 190);
    MyLed9 = lamp(this, "MyLed9", 560, 210);
    MyLed10 = lamp(this, "MyLed10", 560, 230);
    FormAutoSize1 = new controls::TFormAutoSize(this, 474, false);
}

}  // namespace windows
