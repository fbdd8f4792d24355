/*
 * Fills four hooks owned by other parts of the app with functions that create this folder's
 * screens, so that those parts can open them without including their headers. Nothing is created
 * at installation; a screen is made when its hook is called. Each lambda names ViewController * as
 * its return type, which converts the concrete screen pointer to the base type.
 */
#include "mine/screens/MineScreensStartup.h"

#include "core/hooks/ScreenHooks.h"
#include "downloads/screens/DownloadScreenHooks.h"
#include "home/screens/HomeScreenHooks.h"
#include "mine/screens/LevelListViewController.h"
#include "mine/screens/MyExpListController.h"
#include "mine/screens/StoreController.h"
#include "mine/screens/WelfareController.h"
#include "qa/screens/QAScreenHooks.h"

void installMineScreenHooks()
{
    ScreenHooks::shared().welfare = []() -> ViewController * { return WelfareController::loadFromSB(); };
    QAScreenHooks::shared().store = []() -> ViewController * { return StoreController::loadFromSB(); };
    HomeScreenHooks::shared().levelList = []() -> ViewController * { return LevelListViewController::loadFromSB(); };
    DownloadScreenHooks::shared().myExpList = []() -> ViewController * { return MyExpListController::loadFromSB(); };
}
