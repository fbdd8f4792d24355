/*
 * Gives the hottest and the newest list the same type code and installs them as tabs in that
 * order, all in the constructor; the title waits for viewDidLoad, because courseTypeName is filled
 * in after construction.
 */
#include "training/screens/CourseCategoryTabController.h"

#include "toolkit/container/KvSplitTabBar.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "training/screens/OpenCourseHotController.h"
#include "training/screens/OpenCourseNewController.h"

CourseCategoryTabController::CourseCategoryTabController(const QString &courseTypeCode, QObject *parent)
    : KvTabBarController(parent)
    , m_courseTypeCode(courseTypeCode)
{
    setHidesBottomBarWhenPushed(true);
    setEdgesForExtendedLayout(EdgeNone);
    setBarView(new KvSplitTabBar);
    // Each list gets its type code before setViewControllers takes it, so the code is there
    // whenever the tab bar controller first loads its view.
    auto *hottest = new OpenCourseHotController;
    hottest->courseTypeCode = courseTypeCode;
    auto *newest = new OpenCourseNewController;
    newest->courseTypeCode = courseTypeCode;
    setViewControllers({hottest, newest});
}

CourseCategoryTabController::~CourseCategoryTabController() = default;

void CourseCategoryTabController::viewDidLoad()
{
    KvTabBarController::viewDidLoad();
    setTitle(courseTypeName);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}
