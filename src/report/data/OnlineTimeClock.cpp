/*
 * Measures one online period at a time as a start moment in seconds, which endTime turns into an
 * elapsed time for the statistics store.
 */
#include "report/data/OnlineTimeClock.h"

#include "report/data/LoginStatisticsManager.h"

namespace {
double g_timing = 0;
}

double OnlineTimeClock::timing()
{
    return g_timing;
}

void OnlineTimeClock::setTiming(double seconds)
{
    g_timing = seconds;
}

void OnlineTimeClock::startTime()
{
    // A negative value set through setTiming blocks both starting and ending.
    if (g_timing >= 0)
        g_timing = double(LoginStatisticsManager::now().toMSecsSinceEpoch()) / 1000.0;
}

void OnlineTimeClock::endTime()
{
    if (!(g_timing > 0))
        return;
    const QDateTime end = LoginStatisticsManager::now();
    const double elapsed = double(end.toMSecsSinceEpoch()) / 1000.0 - g_timing;
    g_timing = 0;
    if (elapsed > 0)
        LoginStatisticsManager::shareManager()->addOnlineSeconds(elapsed, end);
}
