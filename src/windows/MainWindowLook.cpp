/*
 * Builders for the main window's pieces. Each one creates a named child, sets its fixed design
 * geometry and gives it a frame style, a dark palette or menu naming, then returns it for further
 * setup.
 */
#include "windows/MainWindowLook.h"

#include "windows/WindowSetup.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace windows::look {

QLabel* caption(QWidget* parent, const char* name, const QString& text, int x, int y, int w, int h)
{
    auto* label = named<QLabel>(parent, name, text);
    label->setGeometry(x, y, w, h);
    return label;
}

QFrame* panel(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* frame = named<QFrame>(parent, name);
    frame->setGeometry(x, y, w, h);
    // Autofill makes the panel paint its own palette's window colour, so the client area does not
    // show through it.
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setAutoFillBackground(true);
    return frame;
}

QFrame* bevel(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* frame = named<QFrame>(parent, name);
    frame->setGeometry(x, y, w, h);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Clicks pass through the frame to whatever lies beneath it.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    return frame;
}

void paintDark(QWidget* widget)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, QColor(230, 230, 230));
    // A disabled caption (the lock's "thumbnails") must be seen greyed.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    // Light, Dark and Mid shade the frames' bevel lines, so raised and sunken edges stay visible
    // on the black ground.
    p.setColor(QPalette::Light, QColor(128, 128, 128));
    p.setColor(QPalette::Dark, QColor(70, 70, 70));
    p.setColor(QPalette::Mid, QColor(100, 100, 100));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

QAction* menuItem(QMenu* menu, const char* name, const char* caption)
{
    // Only the first item of a menu goes without a separator, so a menu of three items gets two
    // separators.
    if (!menu->actions().isEmpty())
        menu->addSeparator();
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QLatin1String(name));
    return action;
}

QMenu* topMenu(QMenuBar* bar, const char* name, const char* caption)
{
    QMenu* menu = bar->addMenu(QString::fromLatin1(caption));
    menu->setObjectName(QLatin1String(name));
    // The menu's action takes the same name, so the menu bar's entry can also be found by that
    // name.
    menu->menuAction()->setObjectName(QLatin1String(name));
    return menu;
}

}  // namespace windows::look
