#include "coursescreens/screens/CoursesLearnedController.h"

#include "core/config/AppConfig.h"
#include "core/net/CommonErrorResInfo.h"
#include "course/data/CourseManager.h"
#include "coursescreens/screens/CourseListPages.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"

#include <QPointer>

CoursesLearnedController::CoursesLearnedController(QObject *parent)
    : CourseListController(ShouldLearn, parent)
{
    setTitle(QStringLiteral("已完成"));
}

CoursesLearnedController::~CoursesLearnedController() = default;

void CoursesLearnedController::viewDidLoad()
{
    CourseListController::viewDidLoad();
    tableView()->setBackgroundColor(QColor(235, 235, 241));
}

void CoursesLearnedController::easy_loadData()
{
    const quint64 generation = beginFirstPageLoad();
    m_currentPage = 1;
    QPointer<CoursesLearnedController> self(this);
    CourseManager::shareCourseManager()->fetchCoursesAlreadyLearnWithType(
        courseTypeCode(),
        [self, generation](RequestOperation *, const ResponseObject &answer) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            TableView *table = self->tableView();
            if (CourseListPages::replaceRows(self->model(), table, answer)) {
                // Page 1 arrived: the next is 2, however often the page is delivered.
                self->m_currentPage = 2;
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

void CoursesLearnedController::easy_loadMoreData()
{
    const quint64 generation = loadGeneration();
    const qint64 asked = m_currentPage;
    QPointer<CoursesLearnedController> self(this);
    CourseManager::shareCourseManager()->loadMoreCourseAlreadyLearnWithType(
        courseTypeCode(), asked,
        [self, generation, asked](RequestOperation *, const ResponseObject &answer) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            TableView *table = self->tableView();
            if (CourseListPages::appendRows(self->model(), table, answer))
                self->m_currentPage = asked + 1;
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
