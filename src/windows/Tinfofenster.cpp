/*
 * Shows a frameless, always-on-top info window on black: a 400x400 artwork image, white caption
 * labels, two link labels and a bottom panel with a framed text. On the Version3 edition a 400 ms
 * timer flips the framed text's transparency so it blinks; the timer runs from construction and is
 * restarted on show and stopped on close. Every show centres the window and raises it. The "Close
 * info" label underlines while hovered and hides the window when clicked.
 */
#include "windows/Tinfofenster.h"

#include "windows/Artwork.h"
#include "windows/WindowSetup.h"
#include "windows/controls/ColorRef.h"
#include "windows/controls/TFormAutoSize.h"
#include "windows/controls/TMoverLabel.h"
#include "windows/controls/TURLLabel.h"
#include "windows/controls/TrectLabel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace windows {
namespace {
using namespace controls;

// Pixel sizes keep the text heights matched to the fixed pixel layout.
QFont pixelFont(const QFont& base, int pixels, bool bold)
{
    QFont f = base;
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

QLabel* whiteLabel(QWidget* parent, const char* name, const QString& text, int pixels)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(pixelFont(label->font(), pixels, true));
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // Sized to its text so move() places it by its real extent.
    label->adjustSize();
    return label;
}

TURLLabel* linkLabel(QWidget* parent, const char* name, const QString& filename)
{
    auto* link = new TURLLabel(parent);
    link->setObjectName(QLatin1String(name));
    link->setColor(clBlack);
    link->setFontColor(clWhite);
    link->setFlash(clNavy);
    link->setUseprogdir(false);
    link->setFilename(filename);
    link->setUrl(filename);
    // The address serves as both filename and URL; the caption is set by the caller afterwards.
    link->adjustSize();
    return link;
}
}  // namespace

Tinfofenster::Tinfofenster(QWidget* parent, Edition edition)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      edition_(edition)
{
    setObjectName(QStringLiteral("infofenster"));
    setWindowTitle(QStringLiteral("Info"));
    setFixedWidth(400);
    resize(400, 465);
    setAutoFillBackground(true);
    // The same black palette is given to Panel1 below.
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(infoCardArtwork());
    Image1->setGeometry(0, 0, 400, 400);

    Label1 = whiteLabel(this, "Label1",
                        edition == Edition::Version2 ? QStringLiteral("Galvora V2.12")
                                                     : QStringLiteral("Galvora V3.30"),
                        16);
    Label1->move(16, 14);
    Label11 = whiteLabel(this, "Label11", QStringLiteral("Release I"), 16);
    Label11->move(16, 36);

    MoverLabel1 = new TMoverLabel(QStringLiteral("Close info"), this);
    MoverLabel1->setObjectName(QStringLiteral("MoverLabel1"));
    MoverLabel1->setFont(pixelFont(MoverLabel1->font(), 19, true));
    MoverLabel1->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    MoverLabel1->setCursor(Qt::PointingHandCursor);
    MoverLabel1->adjustSize();
    // Right-aligned with a 16-pixel margin: x = 400 - 16 - width, which needs the width from
    // adjustSize.
    MoverLabel1->move(400 - 16 - MoverLabel1->width(), 12);

    Label2 = whiteLabel(this, "Label2", QStringLiteral("Made by the Galvora team"), 13);
    Label2->move(16, 318);
    URLLabel1 = linkLabel(this, "URLLabel1", QStringLiteral("mailto:galvora@example.org"));
    URLLabel1->setCaption(QStringLiteral("galvora@example.org"));
    // Sized again after the caption change so the label fits the shorter text.
    URLLabel1->adjustSize();
    URLLabel1->move(16, 342);
    URLLabel2 = linkLabel(this, "URLLabel2", QStringLiteral("https://www.example.org/galvora/"));
    URLLabel2->setCaption(QStringLiteral("www.example.org/galvora"));
    URLLabel2->adjustSize();
    URLLabel2->move(16, 364);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 400, 401, 65);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setAutoFillBackground(true);
    Panel1->setPalette(p);

    rectLabel1 = new TrectLabel(Panel1);
    rectLabel1->setObjectName(QStringLiteral("rectLabel1"));
    rectLabel1->setGeometry(8, 7, 385, 51);
    rectLabel1->setAlignment(Qt::AlignCenter);
    rectLabel1->setWordWrap(true);
    rectLabel1->setFont(pixelFont(rectLabel1->font(), 19, false));
    rectLabel1->setFontColor(clWhite);
    rectLabel1->setColor(clNavy);
    rectLabel1->setRectColor(clSilver);
    rectLabel1->setRectColorBold(clWhite);
    rectLabel1->setTransparent(true);
    rectLabel1->setCaption(
        QStringLiteral(" Now with full thumbnail support and integrated thumbnailer ! "));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(400);
    connect(Timer1, &QTimer::timeout, this, &Tinfofenster::Timer1Timer);
    // The blink starts only on the Version3 edition; other editions keep the framed text still.
    if (edition_ == Edition::Version3)
        Timer1->start();

    // Given the window's full height of 465 (artwork 400 plus panel 65).
    FormAutoSize1 = new TFormAutoSize(this, 465, true);

    connect(MoverLabel1, &TMoverLabel::OnMouseEnter, this, &Tinfofenster::MoverLabel1MouseEnter);
    connect(MoverLabel1, &TMoverLabel::OnMouseLeave, this, &Tinfofenster::MoverLabel1MouseLeave);
    connect(MoverLabel1, &TMoverLabel::OnClick, this, &Tinfofenster::MoverLabel1Click);
}

void Tinfofenster::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Centred after the base handling, on every show.
    centreOnScreen(this);
    bringToFront(this);
    if (edition_ == Edition::Version3)
        FormShow();
}

void Tinfofenster::closeEvent(QCloseEvent* event)
{
    if (edition_ == Edition::Version3)
        FormClose();
    QWidget::closeEvent(event);
}

void Tinfofenster::FormShow()
{
    // Starting only when inactive avoids restarting an already running interval.
    if (!Timer1->isActive())
        Timer1->start();
}

void Tinfofenster::FormClose()
{
    Timer1->stop();
}

void Tinfofenster::Timer1Timer()
{
    // Flipping on each 400 ms tick gives a blink period of 800 ms.
    rectLabel1->setTransparent(!rectLabel1->Transparent());
}

void Tinfofenster::MoverLabel1MouseEnter()
{
    // The label stays bold; only the underline marks the hover.
    QFont f = MoverLabel1->font();
    f.setBold(true);
    f.setUnderline(true);
    MoverLabel1->setFont(f);
}

void Tinfofenster::MoverLabel1MouseLeave()
{
    QFont f = MoverLabel1->font();
    f.setBold(true);
    f.setUnderline(false);
    MoverLabel1->setFont(f);
}

void Tinfofenster::MoverLabel1Click()
{
    // Hidden rather than closed, so the window object is kept for showing again.
    hide();
}

}  // namespace windows
