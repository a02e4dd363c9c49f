#pragma once
// Small helpers the window constructors share: a named child control, and the frame of a window
// (form name, caption, design size).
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

}  // namespace windows
