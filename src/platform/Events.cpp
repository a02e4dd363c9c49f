#include "platform/Events.h"

#include "platform/HookSlot.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>

namespace platform {
namespace {
HookSlot<TickSource>& tickSource()
{
    static HookSlot<TickSource> source;
    return source;
}

quint32 realTicks()
{
    static QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return static_cast<quint32>(started.elapsed());
}
}  // namespace

void processPendingEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void processNonInputEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

quint32 tickCount()
{
    return tickSource() ? tickSource().get()() : realTicks();
}

TickSource setTickSource(TickSource source)
{
    return tickSource().replace(std::move(source));
}

void WaitWithMessages(quint32 milliseconds)
{
    const quint32 start = tickCount();
    // Events run before the first look at the clock, so even a wait of 0 lets them through.
    do {
        processPendingEvents();
        if (!tickSource())
            QThread::msleep(5);  // a real wait: do not spin a core
    } while (static_cast<quint32>(tickCount() - start) <= milliseconds);
}

}  // namespace platform
