#include "platform/widgets/BoxPlacement.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

namespace platform {

QWidget* boxParent(QObject* asking, QWidget* mainWindow)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (auto* widget = qobject_cast<QWidget*>(asking); widget && widget->window()->isVisible())
        return widget->window();
    return mainWindow;
}

bool boxMustStayOnTop()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* window) {
        const Qt::WindowType type = window->windowType();
        return (type == Qt::Window || type == Qt::Dialog) && window->isVisible()
            && !window->isMinimized() && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

void placeBox(QWidget* box)
{
    box->setWindowFlag(Qt::WindowStaysOnTopHint, boxMustStayOnTop());
}

}  // namespace platform
