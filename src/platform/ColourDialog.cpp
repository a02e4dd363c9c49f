#include "platform/ColourDialog.h"

#include "platform/HookSlot.h"

#include <QtGlobal>

namespace platform {
namespace {
HookSlot<ColourDialogResponder>& responder()
{
    static HookSlot<ColourDialogResponder> installed;
    return installed;
}
}  // namespace

ColourDialogResponder setColourDialogResponder(ColourDialogResponder next)
{
    return responder().replace(std::move(next));
}

std::optional<quint32> runColourDialog(quint32 initial)
{
    if (responder())
        return responder().get()(initial);
    // A fault of the program, as a message box with nothing to show it.
    qCritical("A colour dialog with nothing to show it");
    return std::nullopt;
}

}  // namespace platform
