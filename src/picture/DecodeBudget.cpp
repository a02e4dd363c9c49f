/*
 * Holds one process-wide memory budget behind one mutex. ReserveDecodeMemory takes a ticket and
 * waits on one condition variable until its ticket is served and its bytes fit.
 * ReleaseDecodeMemory gives bytes back, and every change wakes all waiters so each checks again.
 * TakeDecodeMemoryPeak reports the high-water mark and starts it again.
 */
#include "picture/DecodeBudget.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <unistd.h>

namespace picture {
namespace {
struct Budget {
    std::mutex lock;
    std::condition_variable changed;
    std::int64_t limit = DefaultDecodeMemoryBudget();
    std::int64_t held = 0;
    int decodes = 0;
    std::uint64_t nextTicket = 0;  // first come, first served
    std::uint64_t serving = 0;
    DecodeMemoryPeak peak;
};

Budget& budget()
{
    static Budget shared;
    return shared;
}
}  // namespace

std::int64_t DefaultDecodeMemoryBudget()
{
    constexpr std::int64_t kFloor = std::int64_t(256) << 20;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return kFloor;
    return std::max(kFloor, std::int64_t(pages) * pageSize / 4);
}

std::int64_t SetDecodeMemoryBudget(std::int64_t bytes)
{
    Budget& b = budget();
    const std::lock_guard<std::mutex> guard(b.lock);
    const std::int64_t previous = b.limit;
    // A limit of zero or less restores the default; waking the waiters lets the head of the line
    // fit under a larger limit.
    b.limit = bytes > 0 ? bytes : DefaultDecodeMemoryBudget();
    b.changed.notify_all();
    return previous;
}

void ReserveDecodeMemory(std::int64_t bytes)
{
    Budget& b = budget();
    std::unique_lock<std::mutex> guard(b.lock);
    const std::uint64_t ticket = b.nextTicket++;
    b.changed.wait(guard, [&] {
        // Only the head ticket may go; held == 0 lets one oversized request run alone, e.g. with a
        // limit of 100, nothing held and 150 asked, it runs.
        return ticket == b.serving && (b.held == 0 || b.held + bytes <= b.limit);
    });
    ++b.serving;
    b.held += bytes;
    ++b.decodes;
    if (b.held > b.peak.bytes)
        b.peak.bytes = b.held;
    b.peak.decodes = std::max(b.peak.decodes, b.decodes);
    b.changed.notify_all();  // the next in line may fit as well
}

void ReleaseDecodeMemory(std::int64_t bytes)
{
    Budget& b = budget();
    const std::lock_guard<std::mutex> guard(b.lock);
    b.held -= bytes;
    --b.decodes;
    b.changed.notify_all();
}

DecodeMemoryPeak TakeDecodeMemoryPeak()
{
    Budget& b = budget();
    const std::lock_guard<std::mutex> guard(b.lock);
    const DecodeMemoryPeak peak = b.peak;
    // The next period starts from what is still held, so decodes still running count toward its
    // peak.
    b.peak = {b.held, b.decodes};
    return peak;
}

}  // namespace picture
