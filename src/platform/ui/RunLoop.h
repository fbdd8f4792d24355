#pragma once

// Waiting without blocking: the event loop keeps serving timers, network answers and screen
// updates meanwhile.
namespace RunLoop {

// Returns after `seconds` of the view layer's clock. On a manual clock the wait moves the
// clock itself.
void waitOnRunLoop(double seconds);

} // namespace RunLoop
