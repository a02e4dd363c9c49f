#include "platform/MessageBox.h"

namespace platform {
namespace {
MessageBoxResponder& responder()
{
    static MessageBoxResponder installed;
    return installed;
}
}  // namespace

MessageBoxResponder setMessageBoxResponder(MessageBoxResponder next)
{
    MessageBoxResponder previous = std::move(responder());
    responder() = std::move(next);
    return previous;
}

int MessageBox(const QString& text, const QString& caption, unsigned flags)
{
    if (responder())
        return responder()(MessageBoxRequest{text, caption, flags});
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
