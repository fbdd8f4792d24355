/*
 * Builds the callbacks that a course list passes to its page requests. Each factory captures a
 * guarded pointer to the list and the generation of the load it was made for, and does nothing
 * until the answer arrives. Every callback first asks answersFor, then touches the table. The two
 * success callbacks turn the answer into rows, change the model before the table, report the last
 * course, refresh the empty hint and stop their own spinner.
 */
#include "coursescreens/screens/CourseListPages.h"

#include "core/config/AppConfig.h"
#include "core/net/CommonErrorResInfo.h"
#include "core/net/ResponseObject.h"
#include "coursescreens/screens/CourseCellObj.h"
#include "coursescreens/screens/CourseListController.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/TableViewHelper.h"

#include <QPointer>

#include <algorithm>

namespace {

// Writes *last only when there is a course, so callers start with a null pointer and read null
// afterwards as an empty page.
QList<KWCellObjectPtr> courseRowsOf(const ResponseObject &answer, CourseModel::Ptr *last)
{
    QList<KWCellObjectPtr> rows;
    for (const auto &course : answer.listOf<CourseModel>()) {
        rows.append(CourseCellObj::objectWithCourse(course));
        *last = course;
    }
    return rows;
}

// The pointer is tested first because the other two calls need a living list. The generation check
// keeps a late answer from mixing its rows into a newer load or stopping that load's spinner.
bool answersFor(const QPointer<CourseListController> &list, quint64 generation)
{
    return list && list->isCurrentLoad(generation) && list->isViewLoaded();
}

void showCourseListHint(TableView *table)
{
    TableViewHelper::showIfNoDataWithImage(table, Image::named(QStringLiteral("icon_no_content")),
                                           QStringLiteral("暂时没有内容"));
}

} // namespace

namespace CourseListPages {

CourseManager::Success firstPage(CourseListController *list, quint64 generation, OnCourses onCourses)
{
    return [guard = QPointer<CourseListController>(list), generation, onCourses](RequestOperation *,
                                                                                const ResponseObject &answer) {
        if (!answersFor(guard, generation))
            return;
        TableView *table = guard->tableView();
        CourseModel::Ptr last;
        const QList<KWCellObjectPtr> rows = courseRowsOf(answer, &last);
        // Old rows leave the model only now, so they stay visible while the request runs and
        // survive a failure.
        KWMutableTableViewModelKv::removeAllObjs(guard->model());
        guard->model()->addObjectsFromArray(rows);
        table->reloadData();
        if (last) {
            onCourses(guard, last);
            // Even with courses on the page, the footer stays hidden while the network is
            // unreachable.
            ScrollViewRefresh::setFooterHidden(table, !AppConfig::sharedConfig()->isReachAble());
        } else {
            ScrollViewRefresh::setFooterHidden(table, true);
        }
        // Comes after the table has its new rows, since the hint depends on whether there are any.
        showCourseListHint(table);
        ScrollViewRefresh::headerEndRefreshing(table);
    };
}

CourseManager::Success nextPage(CourseListController *list, quint64 generation, OnCourses onCourses)
{
    return [guard = QPointer<CourseListController>(list), generation, onCourses](RequestOperation *,
                                                                                const ResponseObject &answer) {
        if (!answersFor(guard, generation))
            return;
        TableView *table = guard->tableView();
        CourseModel::Ptr last;
        const QList<KWCellObjectPtr> rows = courseRowsOf(answer, &last);
        if (last) {
            // Appends to the last section: 3 sections give index 2, while 1 or 0 sections both
            // give 0 through the max. The returned paths are exactly the rows to insert, so the
            // table needs no full reload.
            const QList<IndexPath> added = KWMutableTableViewModelKv::addObjectsFromArray(
                guard->model(), rows, std::max(0, KWMutableTableViewModelKv::sectionCount(guard->model()) - 1));
            TableViewHelper::insertRows(table, added);
            onCourses(guard, last);
        } else {
            ScrollViewRefresh::setFooterHidden(table, true);
        }
        showCourseListHint(table);
        ScrollViewRefresh::footerEndRefreshing(table);
    };
}

// Rows, footer visibility and the caller's paging position stay untouched, as onCourses is not
// involved here.
CourseManager::Error failure(CourseListController *list, quint64 generation, bool firstPage)
{
    return [guard = QPointer<CourseListController>(list), generation, firstPage](RequestOperation *,
                                                                                const ErrorInfoPtr &error) {
        if (!answersFor(guard, generation))
            return;
        VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        if (firstPage)
            ScrollViewRefresh::headerEndRefreshing(guard->tableView());
        else
            ScrollViewRefresh::footerEndRefreshing(guard->tableView());
    };
}

} // namespace CourseListPages
