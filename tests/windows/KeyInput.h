#pragma once
// Keystrokes for the window tests, delivered to a widget as the keyboard would (press, then
// release), so event filters and key handlers see them.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

inline void pressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &release);
}

// Types each character of `text` (letters as their key, with Shift for capitals).
inline void typeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        const QChar upper = c.toUpper();
        const int key = (upper.unicode() >= 'A' && upper.unicode() <= 'Z') || c.isDigit()
                            ? upper.unicode()
                            : (c == QLatin1Char(' ') ? int(Qt::Key_Space) : int(Qt::Key_unknown));
        const Qt::KeyboardModifiers shift = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        pressKey(widget, key, shift, QString(c));
    }
}
