#include "platform/Clock.h"

#include "platform/HookSlot.h"

#include <algorithm>
#include <ctime>

namespace platform {
namespace {
HookSlot<ClockSource>& clock()
{
    static HookSlot<ClockSource> source;
    return source;
}


// The local time now, with the offset from UTC in force now. Qt's own reading asks the system
// to look at its time-zone file again on every call (a file status per call); the C library
// reads it once, which is all a gallery run writing thousands of times needs.
QDateTime localNow()
{
    timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    const time_t seconds = now.tv_sec;
    tm local {};
    if (!localtime_r(&seconds, &local))
        return QDateTime::currentDateTime();
    return QDateTime(QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
                     QTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                           static_cast<int>(now.tv_nsec / 1000000)),
                     Qt::OffsetFromUTC, static_cast<int>(local.tm_gmtoff));
}
}  // namespace

QDateTime currentDateTime()
{
    return clock() ? clock().get()() : localNow();
}

ClockSource setClock(ClockSource source)
{
    return clock().replace(std::move(source));
}

}  // namespace platform
