#include "platform/Clock.h"

#include "platform/HookSlot.h"

namespace platform {
namespace {
HookSlot<ClockSource>& clock()
{
    static HookSlot<ClockSource> source;
    return source;
}
}  // namespace

QDateTime currentDateTime()
{
    return clock() ? clock().get()() : QDateTime::currentDateTime();
}

ClockSource setClock(ClockSource source)
{
    return clock().replace(std::move(source));
}

}  // namespace platform
