/*
 * Sets up a two-page container in its constructor: the list in progress comes first, the completed
 * one second, with a split bar to switch between them. The requested page is handled apart from
 * that, by a delayed step after each appearance that reads m_defaultIndex and then clears it.
 */
#include "coursescreens/screens/CourseTabController.h"

#include "coursescreens/screens/CourseListController.h"
#include "coursescreens/screens/CoursesLearnedController.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Delayed.h"
#include "platform/ui/Image.h"
#include "toolkit/container/KvSplitTabBar.h"

#include <QPointer>

CourseTabController::CourseTabController(QObject *parent)
    : KvTabBarController(parent)
{
    setTitle(QStringLiteral("学习任务"));
    auto *item = new TabBarItem(QStringLiteral("学习任务"), Image::named(QStringLiteral("icon_train")), Image(), this);
    item->setTag(0);
    setTabBarItem(item);
    auto *shouldLearn = CourseListController::loadFromSB();
    shouldLearn->setCourseListType(CourseListController::ShouldLearn);
    setViewControllers({shouldLearn, new CoursesLearnedController});
    auto *bar = new KvSplitTabBar;
    bar->setBackgroundColor(QColor(248, 248, 248));
    setBarView(bar);
    setEdgesForExtendedLayout(EdgeNone);
}

CourseTabController::~CourseTabController() = default;

void CourseTabController::viewDidLoad()
{
    KvTabBarController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

void CourseTabController::viewDidAppear(bool animated)
{
    KvTabBarController::viewDidAppear(animated);
    QPointer<CourseTabController> self(this);
    // The index is read when the delay ends, so one set during the pause still counts.
    Delayed::performAfter(this, kDefaultIndexDelay, [self] {
        // Zero means no request, and a negative index is ignored too.
        if (!self || self->m_defaultIndex <= 0)
            return;
        self->showSubViewCtrlAtIndex(self->m_defaultIndex, true);
        // Cleared so that coming back to this screen later keeps the page the user had chosen.
        self->m_defaultIndex = 0;
    });
}
