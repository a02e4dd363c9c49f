#pragma once
// The window a box or dialog of the seams belongs to, so that the window manager stacks it over
// the window the user works in. Where it opens beside a window that stays on top is the window
// rule's (windows/StayOnTopRule.h).
#include <functional>

class QObject;
class QWidget;

namespace platform {

// The program's main window, asked for at each box: the boxes can be in place before the
// windows are built. Null while there is none.
using MainWindowSource = std::function<QWidget*()>;

// The window a box belongs to: the modal window in front (a handler waiting in a nested window
// does not own what that window opens); else the asking window, when it is shown; else
// `mainWindow` (may be null).
QWidget* boxParent(QObject* asking, QWidget* mainWindow);

}  // namespace platform
