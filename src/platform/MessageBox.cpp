#include "platform/MessageBox.h"

#include "platform/AskingWindow.h"
#include "platform/HookSlot.h"

#include <QtGlobal>

namespace platform {
namespace {
HookSlot<MessageBoxResponder>& responder()
{
    static HookSlot<MessageBoxResponder> installed;
    return installed;
}
}  // namespace

MessageBoxResponder setMessageBoxResponder(MessageBoxResponder next)
{
    return responder().replace(std::move(next));
}

int MessageBox(const QString& text, const QString& caption, unsigned flags)
{
    if (responder())
        return responder().get()(MessageBoxRequest{text, caption, flags, AskingWindow::current()});
    // A box asked for before the window side is in place (or after it is gone) is a fault of
    // the program: said on the error output, and answered as a user who agreed to nothing.
    qCritical("A message box with nothing to show it: \"%s\": %s", qUtf8Printable(caption),
              qUtf8Printable(displayText(text)));
    return (flags & kButtonMask) == MB_YESNO ? IDNO : IDCANCEL;
}

QString displayText(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

}  // namespace platform
