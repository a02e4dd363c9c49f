#include "platform/widgets/BoxPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform {

namespace {

// Marks a hint this rule gave, so it can be taken back; a window's own hint carries no mark.
constexpr const char* kGivenOnTop = "platform_givenStaysOnTop";

// A window of its own with a frame: not a menu, tooltip or other popup.
bool isFramedWindow(const QWidget* widget)
{
    const Qt::WindowType type = widget->windowType();
    return widget->isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

bool staysOnTopByItsOwnMaking(const QWidget* window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
        && !window->property(kGivenOnTop).toBool();
}

void giveStaysOnTop(QWidget* window, bool onTop)
{
    window->setProperty(kGivenOnTop, onTop);
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Not setWindowFlag(): that rebuilds the native window and hides one that is being shown.
    // The native window takes the hint before it is mapped, or at once while it is shown.
    window->overrideWindowFlags(window->windowFlags() ^ Qt::WindowStaysOnTopHint);
    if (QWindow* native = window->windowHandle())
        native->setFlags(window->windowFlags());
}

class WindowPlacer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Hide) || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!isFramedWindow(window))
            return false;
        // A widget's show event comes before its native window is mapped: the hint set now is
        // the one the window manager sees when the window appears.
        if (type == QEvent::Show)
            placeBox(window);
        else if (staysOnTopByItsOwnMaking(window) && !boxMustStayOnTop())
            takeBackGivenHints();
        return false;
    }

private:
    static void takeBackGivenHints()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->property(kGivenOnTop).toBool())
                giveStaysOnTop(window, false);
        }
    }
};

}  // namespace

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
        return isFramedWindow(window) && window->isVisible() && !window->isMinimized()
            && staysOnTopByItsOwnMaking(window);
    });
}

void placeBox(QWidget* box)
{
    if (!staysOnTopByItsOwnMaking(box))
        giveStaysOnTop(box, boxMustStayOnTop());
}

void placeEveryWindow()
{
    static QPointer<WindowPlacer> placer;
    if (placer)
        return;
    placer = new WindowPlacer(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(placer);
}

}  // namespace platform
