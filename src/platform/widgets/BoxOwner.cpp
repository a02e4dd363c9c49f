/*
 * Picks the parent for a box or dialog: the modal window in front, else the asking widget's window
 * while it is shown, else the main window.
 */
#include "platform/widgets/BoxOwner.h"

#include <QApplication>
#include <QWidget>

namespace platform {

QWidget* boxParent(QObject* asking, QWidget* mainWindow)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (auto* widget = qobject_cast<QWidget*>(asking); widget && widget->window()->isVisible())
        return widget->window();
    return mainWindow;
}

}  // namespace platform
