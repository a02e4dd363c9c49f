#pragma once
// A two-lamp status LED: a panel holding an on-lamp (`gruen`) and an off-lamp (`rot`), of which
// exactly one is visible. Owned by the window it sits on; it has no way to fail. The lamps are
// placed by ArrangeLamps after every setter and every resize.
#include <QFrame>

class QLabel;

namespace controls {

enum class TAusrichtung { horizontal, vertical, lefttoright, righttoleft };

class TMyLed : public QFrame {
    Q_OBJECT
public:
    explicit TMyLed(QWidget* parent = nullptr);

    TAusrichtung LedAlign() const { return align_; }
    void setLedAlign(TAusrichtung align);
    quint32 OnColor() const { return onColor_; }
    void setOnColor(quint32 color);
    quint32 OffColor() const { return offColor_; }
    void setOffColor(quint32 color);
    bool OnOff() const { return onOff_; }
    void setOnOff(bool on);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);
    // The panel's own colour behind the lamps.
    void setPanelColor(quint32 color);

    QLabel* gruen() const { return gruen_; }
    QLabel* rot() const { return rot_; }

    void ArrangeLamps();

signals:
    void OnResize();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* rot_;
    QLabel* gruen_;
    TAusrichtung align_ = TAusrichtung::horizontal;
    quint32 onColor_ = 0x008000;
    quint32 offColor_ = 0x0000FF;
    bool onOff_ = true;
    int borderWidth_ = 3;
};

}  // namespace controls
