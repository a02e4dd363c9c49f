#pragma once
// Where the program's boxes and dialogs open: over the window they answer for, and never below
// a window that stays on top (the gallery assistant), where a modal box would hide and leave
// every window dead. Used by the widget side of the message-box and dialog seams.
class QObject;
class QWidget;

namespace platform {

// The window a box belongs to: the modal window in front (a handler waiting in a nested window
// does not own what that window opens); else the asking window, when it is shown; else
// `mainWindow` (may be null).
QWidget* boxParent(QObject* asking, QWidget* mainWindow);

// Whether a box must itself stay on top: a shown window does, and the box would open beneath it.
bool boxMustStayOnTop();

// Gives a box or dialog that is not shown yet its place: the stay-on-top hint when needed, and
// none otherwise (a window shown again and again gets it only while it is needed).
void placeBox(QWidget* box);

}  // namespace platform
