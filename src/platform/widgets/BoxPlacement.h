#pragma once
// Where the program's boxes and windows open: over the window they answer for, and never below
// a window that stays on top (the gallery assistant), where a modal one would hide and leave
// every window dead. The message-box and dialog seams place their boxes; placeEveryWindow()
// places every other window the program shows.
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

// Whether a box or window must itself stay on top: a shown window stays on top by its own
// making (not by the hint this rule gave it), and the new one would open beneath it.
bool boxMustStayOnTop();

// Gives a box or window that is about to show its place: the stay-on-top hint when needed, and
// none otherwise (a window shown again and again gets it only while it is needed). A window
// that stays on top by its own making keeps its hint.
void placeBox(QWidget* box);

// From now on (installed once per application) every window of the program is placed by
// placeBox() as it shows, and when the last window that stays on top by its own making hides,
// the windows still shown give back the hint they were given.
void placeEveryWindow();

}  // namespace platform
