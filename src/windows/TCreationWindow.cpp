#include "windows/TCreationWindow.h"

#include "windows/Artwork.h"
#include "windows/WindowSetup.h"
#include "windows/controls/TFormAutoSize.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>

namespace windows {
namespace {
constexpr int kWidth = 169;
constexpr int kHeight = 87;
constexpr int kRowHeight = 17;

QLabel* lineLabel(QWidget* parent, const char* name, const char* text, int top)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: white; background: black;"));
    QFont f = label->font();
    f.setPixelSize(11);
    f.setBold(true);
    label->setFont(f);
    label->setGeometry(0, top, kWidth, 13);
    return label;
}
}  // namespace

TCreationWindow::TCreationWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("CreationWindow"));
    resize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    // The lamp frames are made once here; each tick only copies them.
    for (int i = 0; i < kLampFrameCount; ++i)
        LedAniMotion[i] = lampFrame(i);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kWidth, kRowHeight);
    Label1 = lineLabel(this, "Label1", "THUMBNAIL", 17);
    Label2 = lineLabel(this, "Label2", "C R E A T I O N", 30);
    Label3 = lineLabel(this, "Label3", "IS", 43);
    Label4 = lineLabel(this, "Label4", "R U N N I N G", 56);
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(0, 70, kWidth, kRowHeight);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &TCreationWindow::Timer1Timer);

    FormAutoSize1 = new controls::TFormAutoSize(this, kHeight, true);
    FormCreate();
}

void TCreationWindow::FormCreate()
{
    setMask(QRegion(0, 0, width(), height(), QRegion::Ellipse));
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : 0;
    // Placed on the top edge, centred: on a 1920-pixel screen x is 960 - 84 = 876, since 169 / 2
    // rounds down to 84.
    move(screenWidth / 2 - width() / 2, 0);
    LedState = LedAnimationState();
}

void TCreationWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    bringToFront(this);
}

void TCreationWindow::Timer1Timer()
{
    // A fresh black row is made each tick, so no lamp from the last tick remains; lamp j is drawn
    // at x = kLampFrameSize * j with the frame LedState gives it.
    QPixmap row(kWidth, kRowHeight);
    row.fill(Qt::black);
    {
        QPainter painter(&row);
        for (int j = 0; j < LedAnimationState::kLamps; ++j)
            painter.drawPixmap(kLampFrameSize * j, 0, LedAniMotion[LedState.LedFrame[j]]);
    }
    Image1->setPixmap(row);
    Image2->setPixmap(row);
    // Stepped after drawing, so the first tick shows the state FormCreate set.
    LedState.step();
}

}  // namespace windows
