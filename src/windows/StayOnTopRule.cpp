#include "windows/StayOnTopRule.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace windows {

namespace {

// Mark what this rule gave, so it can be taken back; a window's own hint and owner carry none.
constexpr const char* kGivenOnTop = "windows_givenStaysOnTop";
constexpr const char* kFreedFromOwner = "windows_freedFromOwner";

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

bool isOpenWindowOnTop(const QWidget* window)
{
    return isFramedWindow(window) && window->isVisible() && staysOnTopByItsOwnMaking(window);
}

// The windows the rule places: the main window stays beneath, as the assistant guides the work
// done in it.
bool isPlacedByTheRule(const QWidget* window)
{
    return isFramedWindow(window) && !staysOnTopByItsOwnMaking(window)
        && !qobject_cast<const QMainWindow*>(window);
}

// The window the toolkit tells the window manager to keep `window` with: its owner's.
QWindow* ownerWindow(const QWidget* window)
{
    const QWidget* owner = window->parentWidget();
    return owner ? owner->window()->windowHandle() : nullptr;
}

// A window kept with its owner is raised only with it: a window on top that the user brings
// forward (a click on its title, a restore) would cover it, a modal box too. Kept with no window,
// a dialog belongs to the whole program, and the window manager holds it above every window of
// the program. The native window is asked, not only the mark: one made anew has its owner again.
void freeFromOwner(QWidget* window, bool freed)
{
    const bool wasFreed = window->property(kFreedFromOwner).toBool();
    window->setProperty(kFreedFromOwner, freed);
    QWindow* native = window->windowHandle();
    if (!native)
        return;
    if (freed && native->transientParent())
        native->setTransientParent(nullptr);
    else if (!freed && wasFreed)
        native->setTransientParent(ownerWindow(window));
}

// Returns whether the hint changed.
bool giveStaysOnTop(QWidget* window, bool onTop)
{
    if (window->property(kGivenOnTop).toBool() == onTop)
        return false;
    window->setProperty(kGivenOnTop, onTop);
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return true;
    // Not setWindowFlag(): that rebuilds the native window and hides one that is being shown.
    // The native window takes the hint before it is mapped, or at once while it is shown.
    window->overrideWindowFlags(window->windowFlags() ^ Qt::WindowStaysOnTopHint);
    if (QWindow* native = window->windowHandle())
        native->setFlags(window->windowFlags());
    return true;
}

// Brings windows that took the hint in front of the window on top, modal ones after the windows
// they block.
void raiseInFront(QWidgetList windows)
{
    std::stable_partition(windows.begin(), windows.end(),
                          [](const QWidget* window) { return !window->isModal(); });
    for (QWidget* window : windows)
        window->raise();
    if (QWidget* modal = QApplication::activeModalWidget(); windows.contains(modal))
        modal->raise();
}

// Only open windows are placed: a closed one is placed again as it opens, before the window
// manager sees it.
void placeOpenWindows()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    const bool onTopWindowOpen = std::any_of(windows.cbegin(), windows.cend(), isOpenWindowOnTop);
    const bool onTop = newWindowsStayOnTop();
    QWidgetList tookTheHint;
    for (QWidget* window : windows) {
        if (!window->isVisible() || !isPlacedByTheRule(window))
            continue;
        freeFromOwner(window, onTopWindowOpen);
        if (giveStaysOnTop(window, onTop) && onTop && !window->isMinimized())
            tookTheHint.append(window);
    }
    raiseInFront(tookTheHint);
}

class WindowPlacer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Opened, closed, minimised and restored, by the program or the window manager. A
        // widget's show event comes before its native window is mapped: the place set now is the
        // one the window manager sees when the window appears.
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::WindowStateChange)
            return false;
        if (watched->isWidgetType() && isFramedWindow(static_cast<QWidget*>(watched)))
            placeOpenWindows();
        return false;
    }
};

}  // namespace

bool newWindowsStayOnTop()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget* window) {
        return isOpenWindowOnTop(window) && !window->isMinimized();
    });
}

bool choosersMustBeQtsOwn(const QWidget* owner)
{
    const QWidget* ownersWindow = owner ? owner->window() : nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [ownersWindow](const QWidget* window) {
        return window != ownersWindow && isOpenWindowOnTop(window);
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
