#include "platform/FileDialogs.h"

#include "platform/AskingWindow.h"
#include "platform/HookSlot.h"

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
    if (!responder())
        return QString();
    FileDialogRequest owned = request;
    if (!owned.owner)
        owned.owner = AskingWindow::current();
    return responder().get()(owned);
}

}  // namespace platform
