#pragma once
// The event side of the one window thread: processing pending events inside long work, the
// millisecond tick count, and waiting while events go on. Tests replace the tick source.
#include <QtGlobal>
#include <functional>

namespace platform {

// Lets every pending event run, user input included (a Stop click arrives this way).
void processPendingEvents();

// Lets pending events run except user input: for the points inside the template scan and the
// replacement, where a click must not start other work on the same template buffer.
void processNonInputEvents();

// Milliseconds since some fixed moment, wrapping at 2^32 like the Windows tick count.
quint32 tickCount();
using TickSource = std::function<quint32()>;
TickSource setTickSource(TickSource source);  // empty = the real clock; returns the previous

// Processes events until more than `milliseconds` have passed on tickCount(), measured
// modulo 2^32 so a wrap of the counter does not end or stretch the wait.
void WaitWithMessages(quint32 milliseconds);

}  // namespace platform
