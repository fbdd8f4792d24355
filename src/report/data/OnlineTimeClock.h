#pragma once

// The running online period of the logged-in user: started when the app comes to the front
// or a user logs in, ended when it leaves the front, quits or the user logs out. An ended
// period is added to the current user's table on the day it ends.
class OnlineTimeClock final
{
public:
    OnlineTimeClock() = delete;

    static void startTime();
    static void endTime();
    // Seconds since 1970 when the period started; 0 while none runs.
    static double timing();
    static void setTiming(double seconds);
};
