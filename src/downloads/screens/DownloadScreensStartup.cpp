/*
 * Fills the downloadManager hook with a function that loads the controller only when called.
 */
#include "downloads/screens/DownloadScreensStartup.h"

#include "core/hooks/ScreenHooks.h"
#include "downloads/screens/PackDownloadController.h"

void installDownloadScreenHooks()
{
    ScreenHooks::shared().downloadManager = []() -> ViewController * { return PackDownloadController::loadFromSB(); };
}
