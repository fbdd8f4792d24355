/*
 * Turns a wait in whole seconds into a run loop wait, taking negative seconds as 0.
 */
#include "toolkit/controller/ApplicationRunloop.h"

#include "platform/ui/RunLoop.h"

#include <algorithm>

namespace ApplicationRunloop {

void blockHereForInterval(qint64 seconds)
{
    RunLoop::waitOnRunLoop(double(std::max<qint64>(0, seconds)));
}

void blockHere()
{
}

} // namespace ApplicationRunloop
