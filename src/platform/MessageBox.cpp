#include "platform/MessageBox.h"

#include "platform/AskingWindow.h"
#include "platform/HookSlot.h"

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
    const unsigned buttons = flags & kButtonMask;
    return (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDYES : IDOK;
}

QString displayText(const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

}  // namespace platform
