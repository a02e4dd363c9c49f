#include "platform/FileDialogs.h"

#include "platform/AskingWindow.h"
#include "platform/HookSlot.h"

#include <QtGlobal>

namespace platform {
namespace {
HookSlot<FileDialogResponder>& responder()
{
    static HookSlot<FileDialogResponder> installed;
    return installed;
}
}  // namespace

FileDialogResponder setFileDialogResponder(FileDialogResponder next)
{
    return responder().replace(std::move(next));
}

QString runFileDialog(const FileDialogRequest& request)
{
    if (!responder()) {
        // A fault of the program, as a message box with nothing to show it.
        qCritical("A file dialog with nothing to show it: \"%s\"", qUtf8Printable(request.title));
        return QString();
    }
    FileDialogRequest owned = request;
    if (!owned.owner)
        owned.owner = AskingWindow::current();
    return responder().get()(owned);
}

}  // namespace platform
