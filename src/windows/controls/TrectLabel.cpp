/*
 * Paints a label's text, then draws over it a one-pixel frame and two pairs of vertical bars just
 * inside its left and right edges, and emits OnClick on a left-button release inside it. While
 * blankAdd_ is on, caption changes pass through withBlanks, so the text keeps at least one blank
 * at each end. The bar colours repaint at once when they change, and the other colours go into the
 * palette.
 */
#include "windows/controls/TrectLabel.h"

#include "windows/controls/ColorRef.h"

#include <QMouseEvent>
#include <QPainter>

namespace controls {

TrectLabel::TrectLabel(QWidget* parent) : QLabel(parent)
{
    QFont f = font();
    f.setPointSize(10);
    setFont(f);
    setFontColor(clBlack);
    setAutoFillBackground(true);
}

QString TrectLabel::withBlanks(const QString& caption)
{
    // An empty caption becomes two blanks, not one; "ab" becomes " ab ", and " ab" only gains the
    // trailing blank.
    if (caption.isEmpty())
        return QStringLiteral("  ");
    QString result = caption;
    if (!result.startsWith(QLatin1Char(' ')))
        result.prepend(QLatin1Char(' '));
    if (!result.endsWith(QLatin1Char(' ')))
        result.append(QLatin1Char(' '));
    return result;
}

void TrectLabel::setCaption(const QString& caption)
{
    setText(blankAdd_ ? withBlanks(caption) : caption);
}

void TrectLabel::setBlankAdd(bool on)
{
    blankAdd_ = on;
    // Turning it off leaves in the text any blanks already added.
    if (on)
        setText(withBlanks(text()));
}

void TrectLabel::setRectColor(quint32 color)
{
    if (color == rectColor_)
        return;
    rectColor_ = color;
    repaint();
}

void TrectLabel::setRectColorBold(quint32 color)
{
    if (color == rectColorBold_)
        return;
    rectColorBold_ = color;
    repaint();
}

void TrectLabel::setColor(quint32 color)
{
    setPaletteColor(this, QPalette::Window, color);
}

void TrectLabel::setTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
    update();
}

void TrectLabel::setFontColor(quint32 color)
{
    setPaletteColor(this, QPalette::WindowText, color);
}

void TrectLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    const int w = width();
    const int h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    QPen pen(bgrToQColor(rectColor_));
    pen.setWidth(0);  // cosmetic: exactly one pixel
    painter.setPen(pen);
    // Width and height less one, so the frame's right and bottom edges land on the last pixel
    // column and row: a 50 by 20 label is framed from x 0 to 49 and y 0 to 19.
    painter.drawRect(0, 0, w - 1, h - 1);
    // Outer bars first: on a label too narrow for both pairs the inner ones stay on top.
    pen.setColor(bgrToQColor(rectColorBold_));
    painter.setPen(pen);
    painter.drawLine(1, 1, 1, h - 2);
    painter.drawLine(w - 2, 1, w - 2, h - 2);
    pen.setColor(bgrToQColor(rectColor_));
    painter.setPen(pen);
    painter.drawLine(2, 1, 2, h - 2);
    painter.drawLine(w - 3, 1, w - 3, h - 2);
}

void TrectLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit OnClick();
}

}  // namespace controls
