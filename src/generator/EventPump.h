#pragma once
// Keeps the window responsive inside long loops without paying for an event round on every
// step: pending events are processed at most every few milliseconds. Tests may install a hook
// that runs on every step instead, to act "in the middle" of the work.
#include <QElapsedTimer>
#include <functional>

namespace generator {

class EventPump {
public:
    enum class Input { Excluded, Included };
    explicit EventPump(Input input, int intervalMs = 5);

    // One step of work done: maybe process pending events.
    void step();
    // Process pending events now.
    void now();

    // Replaces the processing (for tests): called on every step and every now().
    void setHook(std::function<void()> hook) { hook_ = std::move(hook); }

private:
    Input input_;
    int intervalMs_;
    QElapsedTimer sinceLast_;
    quint32 steps_ = 0;
    std::function<void()> hook_;
};

}  // namespace generator
