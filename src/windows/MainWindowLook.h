#pragma once
// How the main window's pieces look: the black client area with light captions, and the light
// panels that lie on it. Shared by the files that build the main window.
#include <QFrame>
#include <QLabel>

class QAction;
class QMenu;
class QMenuBar;

namespace windows::look {

// A caption at a design place.
QLabel* caption(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                int h = 16);

// A raised panel at a design place, dark like the client area it lies on.
QFrame* panel(QWidget* parent, const char* name, int x, int y, int w, int h);

// A sunken frame drawn around a region of the client area.
QFrame* bevel(QWidget* parent, const char* name, int x, int y, int w, int h);

// Black background, light text (grey while disabled).
void paintDark(QWidget* widget);

// A menu item named `name`, after a separator when the menu holds items already.
QAction* menuItem(QMenu* menu, const char* name, const char* caption);
// A menu of the menu bar, named `name` (its action too).
QMenu* topMenu(QMenuBar* bar, const char* name, const char* caption);

}  // namespace windows::look
