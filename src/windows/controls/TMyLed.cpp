/*
 * Builds and lays out the LED. The constructor creates the two lamp labels and sets the defaults
 * through the setters, each of which stores its value and calls ArrangeLamps. ArrangeLamps
 * recomputes both lamp rectangles from the panel size and border width and reapplies the lamp
 * colours. setOnOff also switches which lamp is visible.
 */
#include "windows/controls/TMyLed.h"

#include "windows/controls/ColorRef.h"

#include <QLabel>
#include <QResizeEvent>
#include <algorithm>

namespace controls {

TMyLed::TMyLed(QWidget* parent) : QFrame(parent)
{
    resize(40, 20);
    setAutoFillBackground(true);
    rot_ = new QLabel(this);
    gruen_ = new QLabel(this);
    rot_->setObjectName(QStringLiteral("rot"));
    gruen_->setObjectName(QStringLiteral("gruen"));
    for (QLabel* lamp : {rot_, gruen_}) {
        lamp->setAutoFillBackground(true);
        lamp->setAlignment(Qt::AlignCenter);
    }
    // These calls place the lamps for the 40x20 size set above, before any resize event.
    setLedAlign(TAusrichtung::horizontal);
    setOnOff(true);
    setOnColor(0x008000);
    setOffColor(0x0000FF);
}

void TMyLed::setLedAlign(TAusrichtung align)
{
    align_ = align;
    ArrangeLamps();
}

void TMyLed::setOnColor(quint32 color)
{
    onColor_ = color;
    ArrangeLamps();
}

void TMyLed::setOffColor(quint32 color)
{
    offColor_ = color;
    ArrangeLamps();
}

void TMyLed::setOnOff(bool on)
{
    onOff_ = on;
    gruen_->setVisible(on);
    rot_->setVisible(!on);
    ArrangeLamps();
}

void TMyLed::setBorderWidth(int width)
{
    borderWidth_ = width;
    ArrangeLamps();
}

void TMyLed::setPanelColor(quint32 color)
{
    // Only the panel's palette changes; the lamp colours stay as they are.
    setPaletteColor(this, QPalette::Window, color);
}

void TMyLed::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // OnResize is raised before the lamps are rearranged, so a handler still sees the old lamp
    // geometry.
    emit OnResize();
    ArrangeLamps();
}

void TMyLed::ArrangeLamps()
{
    const int bw = borderWidth_;
    const int w = width();
    const int h = height();
    // Small LEDs would give negative lamp sizes; a lamp of no size simply does not show.
    auto size = [](int value) { return std::max(0, value); };
    // Example: 40x20 with border 3 gives halfW 14 and halfH 4. Horizontally, the lamps are 10
    // high, green at (4,5) and red at x 22.
    const int halfW = size(w / 2 - 2 * bw);
    const int halfH = size(h / 2 - 2 * bw);
    const int left = bw + 1;
    const int top = bw + 2;
    switch (align_) {
    case TAusrichtung::horizontal: {
        const int lampH = size(h - 4 - 2 * bw);
        gruen_->setGeometry(left, top, halfW, lampH);
        rot_->setGeometry(left + bw + 1 + halfW, top, halfW, lampH);
        break;
    }
    case TAusrichtung::vertical: {
        const int lampW = size(w - 2 * bw - 4);
        gruen_->setGeometry(left, top, lampW, halfH);
        rot_->setGeometry(left, halfH + 4 + bw, lampW, halfH);
        break;
    }
    case TAusrichtung::lefttoright:
        gruen_->setGeometry(left, top, halfW, halfH);
        // Red is lowered by h/2 - 4 so the lamps sit diagonally; righttoleft lowers green instead.
        rot_->setGeometry(left + bw + 1 + halfW, top + h / 2 - 4, halfW, halfH);
        break;
    case TAusrichtung::righttoleft:
        gruen_->setGeometry(left, top + h / 2 - 4, halfW, halfH);
        rot_->setGeometry(left + bw + 1 + halfW, top, halfW, halfH);
        break;
    }
    setPaletteColor(gruen_, QPalette::Window, onColor_);
    setPaletteColor(rot_, QPalette::Window, offColor_);
}

}  // namespace controls
