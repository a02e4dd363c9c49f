/*
 * Paints the program's built-in pictures with QPainter at run time: a 400x400 card of three tilted
 * photos, toolbar symbols, and the frames of a lamp that dims from one frame to the next. The
 * symbols are 32x32, except the two configuration symbols, which are 32x14. drawPhoto is shared by
 * the card and several symbols. Every drawing uses fixed pixel coordinates that belong to its
 * pixmap's size.
 */
#include "windows/Artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace windows {
namespace {
// A small photo: a frame with a sky, a sun and two hills.
void drawPhoto(QPainter& p, const QRectF& r, qreal angle)
{
    // save and restore keep the translation, rotation and brush from reaching what the caller
    // draws afterwards; toolSymbol draws arrows after photos.
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    // The frame is centred on the origin, so the rotation turns it about the centre of r.
    const QRectF frame(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 240));
    p.drawRect(frame);
    // The margins follow the width: 6% on the left, top and right, and 16% at the bottom. For a
    // width of 150 that is 9 pixels, with 24 at the bottom.
    const QRectF inner = frame.adjusted(r.width() * 0.06, r.width() * 0.06, -r.width() * 0.06,
                                        -r.width() * 0.16);
    QLinearGradient sky(inner.topLeft(), inner.bottomLeft());
    sky.setColorAt(0, QColor(40, 80, 160));
    sky.setColorAt(1, QColor(250, 170, 90));
    p.setBrush(sky);
    p.drawRect(inner);
    p.setBrush(QColor(255, 230, 120));
    p.drawEllipse(QPointF(inner.left() + inner.width() * 0.72, inner.top() + inner.height() * 0.35),
                  inner.width() * 0.09, inner.width() * 0.09);
    QPainterPath hills;
    hills.moveTo(inner.bottomLeft());
    // The outline rises from the bottom-left along a curve to the right edge, then drops to the
    // bottom-right and closes, so the brush fills everything below the curve.
    hills.cubicTo(inner.left() + inner.width() * 0.3, inner.top() + inner.height() * 0.45,
                  inner.left() + inner.width() * 0.5, inner.top() + inner.height() * 0.9,
                  inner.right(), inner.top() + inner.height() * 0.6);
    hills.lineTo(inner.bottomRight());
    hills.closeSubpath();
    p.setBrush(QColor(30, 90, 50));
    p.drawPath(hills);
    p.restore();
}

// A transparent start leaves uncovered pixels see-through wherever the symbol is shown.
QPixmap blank(int w, int h)
{
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The tab (12x5 at 3,7) is drawn first and the body (26x17 at 3,10) second, so the body covers the
// tab's lower part.
void drawFolder(QPainter& p, QColor colour)
{
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour.darker(115));
    p.drawRect(3, 7, 12, 5);
    p.setBrush(colour);
    p.drawRect(3, 10, 26, 17);
}

void drawCheck(QPainter& p, const QRect& box, bool ticked)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(box);
    if (!ticked)
        return;
    // The tick is two strokes. For the box (3,3,9,9), whose right and bottom are 11 and whose
    // centre is (7,7), the strokes run from (5,7) to (7,9) and on to (10,5).
    p.setPen(QPen(QColor(0, 128, 0), 2));
    p.drawLine(box.left() + 2, box.center().y(), box.center().x(), box.bottom() - 2);
    p.drawLine(box.center().x(), box.bottom() - 2, box.right() - 1, box.top() + 2);
}
}  // namespace

QPixmap infoCardArtwork()
{
    // The pixmap is not cleared first, because fillRect covers every pixel with the gradient.
    QPixmap pixmap(400, 400);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient back(QPointF(200, 170), 320);
    back.setColorAt(0, QColor(36, 52, 96));
    back.setColorAt(1, QColor(6, 8, 20));
    p.fillRect(pixmap.rect(), back);
    // Photos are drawn in order, so the third, larger one lies over the first two.
    drawPhoto(p, QRectF(40, 88, 150, 120), -12);
    drawPhoto(p, QRectF(210, 88, 150, 120), 9);
    drawPhoto(p, QRectF(120, 150, 170, 136), -2);
    return pixmap;
}

QPixmap toolSymbol(ToolSymbol symbol)
{
    // The two configuration symbols are 14 pixels high, and everything they draw stays between y 1
    // and 13.
    const bool small = symbol == ToolSymbol::LoadConfig || symbol == ToolSymbol::SaveConfig;
    QPixmap pixmap = blank(32, small ? 14 : 32);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (symbol) {
    case ToolSymbol::PictureDirectory:
        drawFolder(p, QColor(240, 200, 80));
        drawPhoto(p, QRectF(12, 14, 14, 11), 0);
        break;
    case ToolSymbol::DirectoryLevel:
        p.setPen(QPen(QColor(60, 60, 60), 2));
        p.drawLine(6, 4, 6, 26);
        p.drawLine(6, 11, 14, 11);
        p.drawLine(6, 24, 14, 24);
        p.setPen(QPen(QColor(120, 90, 20), 1));
        p.setBrush(QColor(240, 200, 80));
        p.drawRect(2, 2, 10, 6);
        p.drawRect(14, 8, 14, 7);
        p.drawRect(14, 21, 14, 7);
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawLine(21, 19, 21, 15);
        break;
    case ToolSymbol::DestinationDirectory:
        drawFolder(p, QColor(120, 180, 240));
        p.setPen(QPen(QColor(200, 0, 0), 3));
        p.drawLine(10, 19, 22, 19);
        p.drawLine(17, 14, 22, 19);
        p.drawLine(17, 24, 22, 19);
        break;
    case ToolSymbol::CopyPictures:
        drawPhoto(p, QRectF(3, 4, 16, 13), 0);
        drawPhoto(p, QRectF(13, 15, 16, 13), 0);
        p.setPen(QPen(QColor(200, 0, 0), 2));
        p.drawLine(21, 6, 27, 12);
        p.drawLine(27, 7, 27, 12);
        p.drawLine(22, 12, 27, 12);
        break;
    case ToolSymbol::SelectAll:
    case ToolSymbol::UnselectAll: {
        const bool ticked = symbol == ToolSymbol::SelectAll;
        for (int i = 0; i < 3; ++i)
            drawCheck(p, QRect(3 + 3 * i, 3 + 9 * i, 9, 9), ticked);
        p.setPen(QPen(QColor(60, 60, 60), 2));
        for (int i = 0; i < 3; ++i)
            p.drawLine(16 + 3 * i, 7 + 9 * i, 29, 7 + 9 * i);
        break;
    }
    case ToolSymbol::LoadConfig:
    case ToolSymbol::SaveConfig: {
        p.setPen(QPen(QColor(40, 40, 90), 1));
        p.setBrush(QColor(90, 110, 200));
        p.drawRect(1, 1, 12, 12);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 6, 4);
        // Load gets a green arrow pointing left, and Save a red arrow pointing right.
        p.setPen(QPen(symbol == ToolSymbol::LoadConfig ? QColor(0, 140, 0) : QColor(200, 0, 0), 2));
        if (symbol == ToolSymbol::LoadConfig) {
            p.drawLine(30, 7, 18, 7);
            p.drawLine(18, 7, 22, 3);
            p.drawLine(18, 7, 22, 11);
        } else {
            p.drawLine(17, 7, 29, 7);
            p.drawLine(29, 7, 25, 3);
            p.drawLine(29, 7, 25, 11);
        }
        break;
    }
    }
    return pixmap;
}

QPixmap lampFrame(int frame)
{
    // The frame number is clamped to 0..kLampFrameCount-1, so with N frames, frame k gives 1 -
    // k/N. Frame 0 is fully lit, and the last frame still gives 1/N, never 0.
    const qreal light = 1.0 - qreal(qBound(0, frame, kLampFrameCount - 1)) / kLampFrameCount;
    QPixmap pixmap(kLampFrameSize, kLampFrameSize);
    pixmap.fill(Qt::black);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(8.5, 8.5);
    QRadialGradient halo(centre, 8.5);
    halo.setColorAt(0, QColor::fromRgbF(0.75 * light, 1.0 * light, 0.75 * light));
    halo.setColorAt(1, Qt::black);
    p.fillRect(pixmap.rect(), halo);
    p.setPen(QPen(QColor::fromRgbF(0.5 * light, 0.9 * light, 0.5 * light), 1));
    // Eight rays, 45 degrees apart, run from radius 5 to radius 8, outside the lamp's radius of 4.
    for (int i = 0; i < 8; ++i) {
        const qreal a = i * M_PI / 4;
        p.drawLine(centre + QPointF(qCos(a) * 5, qSin(a) * 5), centre + QPointF(qCos(a) * 8, qSin(a) * 8));
    }
    QRadialGradient lamp(centre, 4);
    // The 0.12 keeps the lamp's centre faintly green on the dimmest frames. qMin caps the sum at
    // 1, since fromRgbF takes values from 0 to 1.
    lamp.setColorAt(0, QColor::fromRgbF(0.7 * light, qMin(1.0, 0.12 + light), 0.7 * light));
    lamp.setColorAt(1, QColor::fromRgbF(0, 0.1 + 0.5 * light, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(lamp);
    p.drawEllipse(centre, 4, 4);
    return pixmap;
}

}  // namespace windows
