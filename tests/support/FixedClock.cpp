/*
 * Swaps the platform clock and tick source for closures reading this object, and puts the previous
 * ones back on destruction.
 */
#include "support/FixedClock.h"

namespace testsupport {

FixedClock::FixedClock(const QDateTime& moment) : moment_(moment)
{
    previousClock_ = platform::setClock(clock());
    previousTicks_ = platform::setTickSource(ticks());
}

platform::ClockSource FixedClock::clock()
{
    return [this] { return moment_; };
}

platform::TickSource FixedClock::ticks()
{
    // Each read adds the step before returning, so with the defaults the first read gives 1100 and
    // the next 1200.
    return [this] {
        ticks_ += step_;
        return ticks_;
    };
}

FixedClock::~FixedClock()
{
    platform::setClock(std::move(previousClock_));
    platform::setTickSource(std::move(previousTicks_));
}

}  // namespace testsupport
