#include "windows/StayOnTopRule.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace windows {

namespace {

// Marks a hint this rule gave, so it can be taken back; a window's own hint carries no mark.
constexpr const char* kGivenOnTop = "windows_givenStaysOnTop";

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

// The window the toolkit tells the window manager to keep `window` with: its owner's.
QWindow* ownerWindow(const QWidget* window)
{
    const QWidget* owner = window->parentWidget();
    return owner ? owner->window()->windowHandle() : nullptr;
}

void giveStaysOnTop(QWidget* window, bool onTop)
{
    const bool wasGiven = window->property(kGivenOnTop).toBool();
    window->setProperty(kGivenOnTop, onTop);
    // A window kept with its owner is raised only with it: a window on top that the user brings
    // forward (a click on its title, a restore) would cover it, a modal box too. Kept with no
    // window, a dialog belongs to the whole program, and the window manager holds it above every
    // window of the program.
    QWindow* native = window->windowHandle();
    if (native && onTop != wasGiven)
        native->setTransientParent(onTop ? nullptr : ownerWindow(window));
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    // Not setWindowFlag(): that rebuilds the native window and hides one that is being shown.
    // The native window takes the hint before it is mapped, or at once while it is shown.
    window->overrideWindowFlags(window->windowFlags() ^ Qt::WindowStaysOnTopHint);
    if (QWindow* native = window->windowHandle())
        native->setFlags(window->windowFlags());
}

// Gives a window that opens its place: the hint when needed, and none otherwise (a window shown
// again and again gets it only while it is needed).
void placeOpeningWindow(QWidget* window)
{
    if (!staysOnTopByItsOwnMaking(window))
        giveStaysOnTop(window, newWindowsStayOnTop());
}

void takeBackGivenHints()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->property(kGivenOnTop).toBool())
            giveStaysOnTop(window, false);
    }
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
        // A window minimised or restored (by the window manager, or through its state) gets a
        // spontaneous hide or show: it is neither closed nor opened, and keeps its place.
        if (event->spontaneous())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!isFramedWindow(window))
            return false;
        // A widget's show event comes before its native window is mapped: the hint set now is
        // the one the window manager sees when the window appears.
        if (type == QEvent::Show)
            placeOpeningWindow(window);
        else if (staysOnTopByItsOwnMaking(window) && !newWindowsStayOnTop())
            takeBackGivenHints();
        return false;
    }
};

}  // namespace

bool newWindowsStayOnTop()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* window) {
        return isFramedWindow(window) && window->isVisible() && !window->isMinimized()
            && staysOnTopByItsOwnMaking(window);
    });
}

void switchOnStayOnTopRule()
{
    static QPointer<WindowPlacer> placer;
    if (placer)
        return;
    placer = new WindowPlacer(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(placer);
}

}  // namespace windows
