#pragma once
// Small helpers the window constructors share: a named child control, and the frame of a window
// (form name, caption, design size).
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QWidget>

namespace windows {

// A new control of type T inside `parent`, its object name the control's name.
template <typename T, typename... Args>
T* named(QWidget* parent, const char* name, Args&&... args)
{
    auto* control = new T(std::forward<Args>(args)..., parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

// Form name, caption and design client size of a window.
inline void setUpWindow(QWidget* window, const char* formName, const QString& caption, int width,
                        int clientHeight)
{
    window->setObjectName(QLatin1String(formName));
    window->setWindowTitle(caption);
    window->resize(width, clientHeight);
}

// Centres a window on its screen (the primary one before it has its own).
inline void centreOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        // The frame counts, where a window manager has drawn one.
        const QRect frame = window->frameGeometry();
        window->move(window->pos() + screen->geometry().center() - frame.center());
    }
}

// Puts a window that was just shown above every other window of the program. "Stay on top" is a
// wish that only a window manager grants; without one a window shown again keeps its old place
// in the stack, under the main window.
inline void bringToFront(QWidget* window)
{
    window->raise();
}

}  // namespace windows
