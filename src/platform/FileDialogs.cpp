#include "platform/FileDialogs.h"

namespace platform {
namespace {
FileDialogResponder& responder()
{
    static FileDialogResponder installed;
    return installed;
}
}  // namespace

FileDialogResponder setFileDialogResponder(FileDialogResponder next)
{
    FileDialogResponder previous = std::move(responder());
    responder() = std::move(next);
    return previous;
}

QString runFileDialog(const FileDialogRequest& request)
{
    return responder() ? responder()(request) : QString();
}

}  // namespace platform
