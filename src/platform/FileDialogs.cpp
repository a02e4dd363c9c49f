#include "platform/FileDialogs.h"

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
    return responder() ? responder().get()(request) : QString();
}

}  // namespace platform
