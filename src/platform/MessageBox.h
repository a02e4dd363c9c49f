#pragma once
// Modal message boxes as the program's messages expect them: a text with single "\r" breaks,
// a caption, a button set, and the Windows result codes. The widget side installs a responder
// that shows a real box; tests install one that records every box and answers from a script.
#include <QString>
#include <functional>

class QObject;

namespace platform {

// Button sets and icons (the values the messages were written against).
enum : unsigned {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_YESNOCANCEL = 0x3,
    MB_YESNO = 0x4,
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40,
};
constexpr unsigned kButtonMask = 0xF;
constexpr unsigned kIconMask = 0xF0;

// Results.
enum : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

struct MessageBoxRequest {
    QString text;     // as the program wrote it, "\r" breaks kept
    QString caption;
    unsigned flags = MB_OK;
    QObject* owner = nullptr;  // the asking window (AskingWindow.h); null = the main window
};

using MessageBoxResponder = std::function<int(const MessageBoxRequest&)>;

// Installs the responder; returns the previous one so a test can put it back.
MessageBoxResponder setMessageBoxResponder(MessageBoxResponder responder);

// Shows the box, owned by the current asking window, and returns the button pressed. Without a
// responder (no window side) nobody sees the box: it is a fault, written to the error output, and
// answered No in a Yes/No box and Cancel in all others, never OK or Yes.
int MessageBox(const QString& text, const QString& caption, unsigned flags = MB_OK);

// The text as a box shows it: every "\r\n", "\r" becomes one line break.
QString displayText(const QString& text);

}  // namespace platform
