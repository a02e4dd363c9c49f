#include "support/FixedClock.h"

namespace testsupport {

FixedClock::FixedClock(const QDateTime& moment) : moment_(moment)
{
    previousClock_ = platform::setClock([this] { return moment_; });
    previousTicks_ = platform::setTickSource([this] {
        ticks_ += step_;
        return ticks_;
    });
}

FixedClock::~FixedClock()
{
    platform::setClock(std::move(previousClock_));
    platform::setTickSource(std::move(previousTicks_));
}

}  // namespace testsupport
