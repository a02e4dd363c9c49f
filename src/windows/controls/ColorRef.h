#pragma once
// Colours as the window designs give them: 0x00BBGGRR values, blue in the high byte.
#include <QColor>
#include <QWidget>
#include <QtGlobal>

namespace controls {

inline constexpr quint32 clBlack = 0x000000;
inline constexpr quint32 clWhite = 0xFFFFFF;
inline constexpr quint32 clRed = 0x0000FF;
inline constexpr quint32 clGreen = 0x008000;
inline constexpr quint32 clBlue = 0xFF0000;
inline constexpr quint32 clYellow = 0x00FFFF;
inline constexpr quint32 clNavy = 0x800000;
inline constexpr quint32 clMaroon = 0x000080;
inline constexpr quint32 clSilver = 0xC0C0C0;

inline QColor bgrToQColor(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline quint32 qColorToBgr(const QColor& color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

// Gives `widget` the colour for one role of its palette (its background, its text).
inline void setPaletteColor(QWidget* widget, QPalette::ColorRole role, quint32 bgr)
{
    QPalette palette = widget->palette();
    palette.setColor(role, bgrToQColor(bgr));
    widget->setPalette(palette);
}

}  // namespace controls
