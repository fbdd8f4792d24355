/*
 * Keeps events flowing until a callback scheduled on the clock fires; a manual clock is advanced
 * instead.
 */
#include "platform/ui/RunLoop.h"

#include "platform/ui/Clock.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace RunLoop {

void waitOnRunLoop(double seconds)
{
    Clock *clock = Clock::current();
    if (auto *manual = dynamic_cast<ManualClock *>(clock)) {
        // Events already queued run before the clock moves, so timers they schedule count from the
        // old time.
        QCoreApplication::processEvents();
        manual->advance(seconds);
        QCoreApplication::processEvents();
        return;
    }
    QEventLoop loop;
    bool done = false;
    clock->schedule(seconds, &loop, [&] {
        done = true;
        loop.quit();
    });
    while (!done)
        loop.exec();
}

} // namespace RunLoop
