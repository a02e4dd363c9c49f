/*
 * Sizes a window on its first show. The event filter catches the owner's Show, and HandleOwnerShow
 * runs RestoreClientHeight or ScaleToScreen according to the two flags. It then clears active_, so
 * later shows pass untouched. ScaleToScreen reads the current screen, leaves the arithmetic to
 * scaledToScreen and resizes only when the result differs. Turning one of clientAutoSize_ and
 * allowAutoSize_ on turns the other off.
 */
#include "windows/controls/TFormAutoSize.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace controls {

FormGeometry scaledToScreen(FormGeometry form, int screenWidth, int screenHeight,
                            int pixelsPerInch, const TDesignTimeSize& design,
                            bool checkPixelsPerInch)
{
    // Example: a 400x300 client with an 8x30 frame, designed on 1024x768 and shown on 1280x1024,
    // becomes a 500x400 client and a 508x430 window.
    const bool otherScreen = screenWidth != design.Width || screenHeight != design.Height;
    if (otherScreen && design.Width != 0 && design.Height != 0) {
        const int frameH = form.height - form.clientHeight;
        const int frameW = form.width - form.clientWidth;
        form.clientHeight = form.clientHeight * screenHeight / design.Height;
        form.clientWidth = form.clientWidth * screenWidth / design.Width;
        form.height = form.clientHeight + frameH;
        form.width = form.clientWidth + frameW;
    }
    // This step scales the outer size and derives the client size from it, so the frame stays the
    // same. For example, an outer width of 508 at 120 over 96 pixels per inch becomes 635, with a
    // client width of 627.
    if (checkPixelsPerInch && pixelsPerInch != design.PixelsPerInch && design.PixelsPerInch != 0) {
        const int frameH = form.height - form.clientHeight;
        const int frameW = form.width - form.clientWidth;
        form.height = pixelsPerInch * form.height / design.PixelsPerInch;
        form.width = pixelsPerInch * form.width / design.PixelsPerInch;
        form.clientHeight = form.height - frameH;
        form.clientWidth = form.width - frameW;
    }
    return form;
}

TFormAutoSize::TFormAutoSize(QWidget* owner, int designClientHeight, bool active, QWidget* client)
    : QObject(owner), owner_(owner), client_(client ? client : owner), active_(active)
{
    setObjectName(QStringLiteral("FormAutoSize1"));
    design_.ClientHeight = designClientHeight;
    if (active)
        owner_->installEventFilter(this);
}

void TFormAutoSize::setClientAutoSize(bool on)
{
    // Turning ClientAutoSize on turns AllowAutoSize off, and turning it off leaves AllowAutoSize
    // as it is.
    if (on == clientAutoSize_)
        return;
    if (on)
        allowAutoSize_ = false;
    clientAutoSize_ = on;
}

void TFormAutoSize::setAllowAutoSize(bool on)
{
    if (on == allowAutoSize_)
        return;
    if (on)
        clientAutoSize_ = false;
    allowAutoSize_ = on;
}

void TFormAutoSize::HandleOwnerShow()
{
    if (!active_)
        return;
    if (clientAutoSize_)
        RestoreClientHeight();
    if (allowAutoSize_)
        ScaleToScreen();
    // Cleared after the first show, so a window hidden and shown again keeps its current size.
    // setActive(true) re-arms it only when the filter was installed at construction.
    active_ = false;
}

void TFormAutoSize::RestoreClientHeight()
{
    // Example: design 300 and client 280 grow the owner by 20, so that a client following the
    // window's height reaches 300.
    const int difference = design_.ClientHeight - client_->height();
    if (difference != 0)
        owner_->resize(owner_->width(), owner_->height() + difference);
}

void TFormAutoSize::ScaleToScreen()
{
    // A window that has no screen yet is left as it is.
    const QScreen* screen = owner_->screen();
    if (!screen)
        return;
    const QSize screenSize = screen->size();
    const FormGeometry now{owner_->width(), owner_->height(), client_->width(), client_->height()};
    const FormGeometry scaled =
        scaledToScreen(now, screenSize.width(), screenSize.height(),
                       int(screen->logicalDotsPerInch()), design_, checkPixelsPerInch_);
    if (!(scaled == now))
        owner_->resize(scaled.width, scaled.height);
}

bool TFormAutoSize::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == owner_ && event->type() == QEvent::Show)
        HandleOwnerShow();
    // The show is never swallowed, so the window's own show handler runs after the adjustment.
    return QObject::eventFilter(watched, event);
}

}  // namespace controls
