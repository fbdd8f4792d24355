#include "mine/screens/MineScreensStartup.h"

#include "core/hooks/ScreenHooks.h"
#include "mine/screens/WelfareController.h"

void installMineScreenHooks()
{
    ScreenHooks::shared().welfare = []() -> ViewController * { return WelfareController::loadFromSB(); };
}
