#include "generator/EventPump.h"

#include "platform/Events.h"

namespace generator {

EventPump::EventPump(Input input, int intervalMs) : input_(input), intervalMs_(intervalMs)
{
    sinceLast_.start();
}

void EventPump::step()
{
    if (hook_) {
        hook_();
        return;
    }
    // Reading the clock costs more than a step of the loops that call this: look every 64 steps.
    if ((++steps_ & 63) == 0 && sinceLast_.elapsed() >= intervalMs_)
        now();
}

void EventPump::now()
{
    if (hook_) {
        hook_();
        return;
    }
    if (input_ == Input::Included)
        platform::processPendingEvents();
    else
        platform::processNonInputEvents();
    sinceLast_.restart();
}

}  // namespace generator
