#pragma once

#include <thread>

// Work the first window waits for that can run beside the start's other work. The system's
// font configuration (some hundred files read before the first text can be measured) loads
// while the application object is made; the session bus that the accessibility bridge talks
// through connects while the first screen is built. Each is done once per process: the fonts
// are waited for before anything can measure text, and the bridge's own call for the bus waits
// for the connection under way.
class StartupWarmUp
{
public:
    // Before the application object: the font configuration starts loading.
    StartupWarmUp();
    ~StartupWarmUp();

    StartupWarmUp(const StartupWarmUp &) = delete;
    StartupWarmUp &operator=(const StartupWarmUp &) = delete;

    // Once the application object is made, on the main thread: waits for the font
    // configuration and starts connecting the session bus on a pool thread, where the window
    // system has an accessibility bridge.
    void applicationMade();

private:
    std::thread m_fonts;
};
