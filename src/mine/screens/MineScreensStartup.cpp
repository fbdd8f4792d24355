#include "mine/screens/MineScreensStartup.h"

#include "core/hooks/ScreenHooks.h"
#include "downloads/screens/DownloadScreenHooks.h"
#include "mine/screens/MyExpListController.h"
#include "mine/screens/WelfareController.h"

void installMineScreenHooks()
{
    ScreenHooks::shared().welfare = []() -> ViewController * { return WelfareController::loadFromSB(); };
    DownloadScreenHooks::shared().myExpList = []() -> ViewController * { return MyExpListController::loadFromSB(); };
}
