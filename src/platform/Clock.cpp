#include "platform/Clock.h"

namespace platform {
namespace {
ClockSource& clock()
{
    static ClockSource source;
    return source;
}
}  // namespace

QDateTime currentDateTime()
{
    return clock() ? clock()() : QDateTime::currentDateTime();
}

ClockSource setClock(ClockSource source)
{
    ClockSource previous = std::move(clock());
    clock() = std::move(source);
    return previous;
}

}  // namespace platform
