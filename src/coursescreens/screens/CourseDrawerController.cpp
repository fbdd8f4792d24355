/*
 * Builds the course tab from a navigation stack and a menu drawer, then gives it its tab bar item
 * and gestures.
 */
#include "coursescreens/screens/CourseDrawerController.h"

#include "coursescreens/screens/CourseMenuController.h"
#include "coursescreens/screens/CourseTabController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Image.h"
#include "toolkit/controller/NavigationControllerTvk.h"

// The tab is wrapped in a navigation controller before the base class gets it; the null second
// argument leaves the other drawer out.
CourseDrawerController::CourseDrawerController(QObject *parent)
    : DrawerController(embedInNavi(new CourseTabController), nullptr, new CourseMenuController, parent)
{
    auto *item = new TabBarItem(QStringLiteral("课程"), Image::named(QStringLiteral("bottom_tabbar_course")), Image(), this);
    item->setTag(0);
    setTabBarItem(item);
    // The gestures the main drawer has when it is enabled.
    setOpenDrawerGestureModeMask(OpenAll);
    setCloseDrawerGestureModeMask(CloseAll);
}

CourseDrawerController::~CourseDrawerController() = default;
