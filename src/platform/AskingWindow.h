#pragma once
// The window on whose behalf boxes and dialogs open. A window's handler that may open a box or a
// dialog, itself or through the core, holds an AskingWindow for as long as it runs; every box
// and dialog opened meanwhile names that window as its owner, so the window side can stack it
// over that window. Scopes nest (the innermost wins); outside any scope there is no asking
// window and the window side uses the program's main window. Lives on the one window thread.
#include <QPointer>

namespace platform {

class AskingWindow {
public:
    explicit AskingWindow(QObject* window);
    ~AskingWindow();
    AskingWindow(const AskingWindow&) = delete;
    AskingWindow& operator=(const AskingWindow&) = delete;

    // The innermost asking window still alive, or null.
    static QObject* current();

private:
    QPointer<QObject> window_;
    AskingWindow* outer_;
};

}  // namespace platform
