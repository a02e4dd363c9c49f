#pragma once
// Fixes the date, time and tick count for the life of the object.
#include "platform/Clock.h"
#include "platform/Events.h"

namespace testsupport {

class FixedClock {
public:
    explicit FixedClock(const QDateTime& moment);
    ~FixedClock();
    void set(const QDateTime& moment) { moment_ = moment; }
    // Each read of the tick count advances it by this many milliseconds (0 = frozen).
    void setTickStep(quint32 step) { step_ = step; }
    // The same date and tick count, for a gallery run that is given its clock.
    platform::ClockSource clock();
    platform::TickSource ticks();

private:
    QDateTime moment_;
    quint32 ticks_ = 1000;
    quint32 step_ = 100;
    platform::ClockSource previousClock_;
    platform::TickSource previousTicks_;
};

}  // namespace testsupport
