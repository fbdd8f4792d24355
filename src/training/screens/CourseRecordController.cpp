/*
 * Runs the paging common to the open-course lists. Subclasses supply the requests and the row
 * objects, while this code guards the answers: each first-page load starts a new generation, and a
 * next page belongs to the generation it was asked in. Answers from an older generation don't
 * touch the rows. viewDidLoad prepares the table before it sends the first request.
 */
#include "training/screens/CourseRecordController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/TableViewHelper.h"
#include "training/data/OpenCourseModel.h"
#include "training/screens/CourseRecordCell.h"
#include "training/screens/CourseRecordCellObj.h"
#include "training/screens/OpenCourseDetailController.h"
#include "training/screens/TrainingListPages.h"

#include <QPointer>

CourseRecordController::CourseRecordController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
{
    setHidesBottomBarWhenPushed(true);
}

CourseRecordController::~CourseRecordController() = default;

void CourseRecordController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    setupUI();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    easy_loadData();
}

void CourseRecordController::setupUI()
{
    TableView *table = tableView();
    // An empty strip of 10 above the first row. The width falls back to 375 while the table has no
    // width yet.
    table->setTableHeaderView(new View(QRectF(0, 0, table->bounds().width() > 0 ? table->bounds().width() : 375, 10)));
    TableViewHelper::registerNibForClass<CourseRecordCell>(table);
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    table->setBackgroundColor(QColor(235, 235, 241));
    table->setEstimatedRowHeight(CourseRecordCell::rowHeight);
    table->setAccessibilityLabel(title());
    if (NavigationController *navigation = navigationController())
        navigation->navigationBar()->setTranslucent(false);
}

void CourseRecordController::easy_loadData()
{
    const quint64 generation = beginFirstPageLoad();
    // A next page still on its way now belongs to an old generation, and its answer returns
    // without clearing the flag. Without this line, loading more would stay blocked.
    m_loadingMore = false;
    QPointer<CourseRecordController> self(this);
    fetchFirstPage(
        [self, generation](RequestOperation *, const Rows &rows) {
            // An answer is used only if the controller lives, no newer first-page load has begun
            // and the view is loaded.
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            TrainingListPages::showFirstPage(self, self->embedToCourseRecordCellObj(rows),
                                             self->courseMgr()->hasMoreData);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
            if (self && self->isCurrentLoad(generation) && self->isViewLoaded())
                ScrollViewRefresh::headerEndRefreshing(self->tableView());
        });
}

void CourseRecordController::easy_loadMoreData()
{
    if (m_loadingMore)
        return;
    m_loadingMore = true;
    // Reads the current generation without starting a new one, so a pull-down made meanwhile
    // outdates this request.
    const quint64 generation = loadGeneration();
    QPointer<CourseRecordController> self(this);
    fetchNextPage(
        [self, generation](RequestOperation *, const Rows &rows) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            self->m_loadingMore = false;
            TrainingListPages::showNextPage(self, self->embedToCourseRecordCellObj(rows),
                                            self->courseMgr()->hasMoreData);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
            // An outdated failure still shows its message but leaves the flag alone, which may by
            // now belong to a newer request for more rows.
            if (!self || !self->isCurrentLoad(generation))
                return;
            self->m_loadingMore = false;
            if (self->isViewLoaded())
                ScrollViewRefresh::footerEndRefreshing(self->tableView());
        });
}

void CourseRecordController::didSelectRow(TableView *, const IndexPath &indexPath)
{
    const auto *row = qobject_cast<CourseRecordCellObj *>(model()->objectAtIndexPath(indexPath));
    // The navigation controller is checked before the detail screen is made, so no screen is
    // created that can't be pushed.
    if (!row || !row->courseRecord() || !navigationController())
        return;
    auto *detail = OpenCourseDetailController::loadFromSB();
    detail->courseId = QString::number(row->courseRecord()->course_id);
    navigationController()->pushViewController(detail, true);
}
