#pragma once

#include <QtGlobal>

// Waiting on the main thread while the event loop keeps serving timers, network answers and
// screen updates.
namespace ApplicationRunloop {

// Returns after `seconds` whole seconds; with 0, once what is pending now has been served.
void blockHereForInterval(qint64 seconds);
// Does nothing.
void blockHere();

} // namespace ApplicationRunloop
