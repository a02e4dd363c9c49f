#pragma once
// Puts a window back to the client height it was designed with the first time it is shown (or,
// when so configured, scales it from the design screen to the current screen), then passes the
// show on to the window's own handler. Owned by its window (a QObject child). Installed only
// when active at construction; a window it does not hook shows with whatever size it has.
#include <QObject>

class QWidget;

namespace controls {

// The screen the windows were designed on and the window's own design client height.
struct TDesignTimeSize {
    int Width = 1024;
    int Height = 768;
    int ClientHeight = 0;
    int PixelsPerInch = 96;
};

// Outer and client size of a window.
struct FormGeometry {
    int width = 0;
    int height = 0;
    int clientWidth = 0;
    int clientHeight = 0;
    bool operator==(const FormGeometry&) const = default;
};

// The screen scaling as a pure function: the client size scaled from the design screen to
// `screenWidth` x `screenHeight` (integer division, frame kept), then, with `checkPixelsPerInch`,
// the outer size scaled by `pixelsPerInch` / design pixels per inch. A zero design value skips
// the step that would divide by it.
FormGeometry scaledToScreen(FormGeometry form, int screenWidth, int screenHeight,
                            int pixelsPerInch, const TDesignTimeSize& design,
                            bool checkPixelsPerInch);

class TFormAutoSize : public QObject {
    Q_OBJECT
public:
    // `client` is the widget whose height is the window's client height (the window itself
    // when null). The windows all store ClientAutoSize and CheckPixelsPerInch on.
    TFormAutoSize(QWidget* owner, int designClientHeight, bool active, QWidget* client = nullptr);

    bool Active() const { return active_; }
    void setActive(bool active) { active_ = active; }
    bool ClientAutoSize() const { return clientAutoSize_; }
    void setClientAutoSize(bool on);
    bool AllowAutoSize() const { return allowAutoSize_; }
    void setAllowAutoSize(bool on);
    bool CheckPixelsPerInch() const { return checkPixelsPerInch_; }
    void setCheckPixelsPerInch(bool on) { checkPixelsPerInch_ = on; }
    TDesignTimeSize& DesignTimeSize() { return design_; }

    // The first-show adjustment; runs before the window's own show handler.
    void HandleOwnerShow();
    void RestoreClientHeight();
    void ScaleToScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* owner_;
    QWidget* client_;
    TDesignTimeSize design_;
    bool active_;
    bool clientAutoSize_ = true;
    bool allowAutoSize_ = false;
    bool checkPixelsPerInch_ = true;
};

}  // namespace controls
