#pragma once
// Counts how often a signal is raised, for the window tests.
#include <QObject>
#include <memory>

template <typename Sender, typename Signal>
std::shared_ptr<int> countSignal(Sender* sender, Signal signal)
{
    auto count = std::make_shared<int>(0);
    QObject::connect(sender, signal, [count] { ++*count; });
    return count;
}
