#include "platform/ColourDialog.h"

#include "platform/HookSlot.h"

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
    return responder() ? responder().get()(initial) : std::nullopt;
}

}  // namespace platform
