#include "coursescreens/screens/CoursesCollectedController.h"

#include "core/config/AppConfig.h"
#include "core/net/CommonErrorResInfo.h"
#include "course/data/CourseManager.h"
#include "course/data/CourseNotifications.h"
#include "coursescreens/screens/CourseListPages.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"

#include <QPointer>

CoursesCollectedController::CoursesCollectedController(QObject *parent)
    : CourseListController(ShouldLearn, parent)
{
    setTitle(QStringLiteral("收藏"));
}

CoursesCollectedController::~CoursesCollectedController() = default;

void CoursesCollectedController::viewDidLoad()
{
    CourseListController::viewDidLoad();
    NotificationCenter::defaultCenter()->observe(this, QZNotiCourseCollected,
                                                  [this](const Notification &) { easy_loadData(); });
}

void CoursesCollectedController::easy_loadData()
{
    const quint64 generation = beginFirstPageLoad();
    QPointer<CoursesCollectedController> self(this);
    CourseManager::shareCourseManager()->fetchCoursesCollectedWithType(
        courseTypeCode(),
        [self, generation](RequestOperation *, const ResponseObject &answer) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            TableView *table = self->tableView();
            if (const CourseModel::Ptr last = CourseListPages::replaceRows(self->model(), table, answer)) {
                self->m_lastItemId = last->item_id;
                ScrollViewRefresh::setFooterHidden(table, !AppConfig::sharedConfig()->isReachAble());
            } else {
                ScrollViewRefresh::setFooterHidden(table, true);
            }
            CourseListPages::showEmptyHint(table);
            ScrollViewRefresh::headerEndRefreshing(table);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
            ScrollViewRefresh::headerEndRefreshing(self->tableView());
        });
}

void CoursesCollectedController::easy_loadMoreData()
{
    const quint64 generation = loadGeneration();
    QPointer<CoursesCollectedController> self(this);
    CourseManager::shareCourseManager()->loadMoreCourseCollectedWithType(
        courseTypeCode(), m_lastItemId,
        [self, generation](RequestOperation *, const ResponseObject &answer) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            TableView *table = self->tableView();
            if (const CourseModel::Ptr last = CourseListPages::appendRows(self->model(), table, answer))
                self->m_lastItemId = last->item_id;
            else
                ScrollViewRefresh::setFooterHidden(table, true);
            CourseListPages::showEmptyHint(table);
            ScrollViewRefresh::footerEndRefreshing(table);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
            ScrollViewRefresh::footerEndRefreshing(self->tableView());
        });
}
