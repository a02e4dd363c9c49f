#pragma once
// The date and time the pages are stamped with. Tests fix it.
#include <QDateTime>
#include <functional>

namespace platform {

QDateTime currentDateTime();
using ClockSource = std::function<QDateTime()>;
ClockSource setClock(ClockSource source);  // empty = the system clock; returns the previous

}  // namespace platform
