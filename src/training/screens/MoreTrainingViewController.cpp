/*
 * Lists the classes open for sign-up and opens the details of the one tapped. The shared
 * TrainingManager fetches the pages, and the rows it returns are wrapped as cell objects and
 * passed to TrainingListPages for display. Each first-page load starts a new generation, and
 * replies carrying an older one leave the list alone. A sign-up notification starts the list over
 * once the view is loaded.
 */
#include "training/screens/MoreTrainingViewController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/NotificationCenter.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/TableViewHelper.h"
#include "training/data/TrainingManager.h"
#include "training/data/TrainingModel.h"
#include "training/data/TrainingNotifications.h"
#include "training/screens/MoreTrainingCell.h"
#include "training/screens/MoreTrainingCellObj.h"
#include "training/screens/TrainingDetailViewController.h"
#include "training/screens/TrainingListPages.h"

#include <QPointer>

MoreTrainingViewController::MoreTrainingViewController(QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("培训班"));
}

MoreTrainingViewController::~MoreTrainingViewController()
{
    // The observer's lambda holds a bare this, so it must be gone before the screen is.
    NotificationCenter::defaultCenter()->removeObserver(this);
}

std::shared_ptr<TrainingManager> MoreTrainingViewController::trainingManager() const
{
    return TrainingManager::shareInstance();
}

void MoreTrainingViewController::viewDidLoad()
{
    EasyTableViewController::viewDidLoad();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    setupUI();
    setupRefreshStuffs();
    // Loading comes last, when the cell class is registered and the table is ready for rows.
    easy_loadData();
}

void MoreTrainingViewController::setupUI()
{
    TableView *table = tableView();
    table->setBackgroundColor(QColor(235, 235, 241));
    table->setAccessibilityLabel(title());
    TableViewHelper::registerNibForClass<MoreTrainingCell>(table);
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    table->setEstimatedRowHeight(MoreTrainingCell::rowHeight);
}

void MoreTrainingViewController::setupRefreshStuffs()
{
    NotificationCenter::defaultCenter()->observe(this, QZNotiTrainingApply,
                                                 [this](const Notification &) { handlTrainingApply(); });
}

void MoreTrainingViewController::handlTrainingApply()
{
    // A screen not yet loaded has no list to renew; viewDidLoad will fetch the first page anyway.
    if (!isViewLoaded())
        return;
    ScrollViewRefresh::headerBeginRefreshing(tableView());
    // If the header did not enter its refreshing state, the list is loaded directly instead.
    if (!ScrollViewRefresh::isHeaderRefreshing(tableView()))
        easy_loadData();
}

QList<KWCellObjectPtr> MoreTrainingViewController::embedToMoreTrainingCellObj(const QList<TrainingModel::Ptr> &rows)
{
    QList<KWCellObjectPtr> objects;
    // Null entries are skipped, so the result can be shorter than the page received.
    for (const TrainingModel::Ptr &training : rows)
        if (training)
            objects.append(MoreTrainingCellObj::objectWithTraining(training));
    return objects;
}

void MoreTrainingViewController::easy_loadData()
{
    const quint64 generation = beginFirstPageLoad();
    // A next-page request still on its way now belongs to an older generation, and its reply
    // returns before clearing this flag. Without the reset here, easy_loadMoreData would go on
    // refusing to load.
    m_loadingMore = false;
    QPointer<MoreTrainingViewController> self(this);
    trainingManager()->fetchMoreTrainingList(
        [self, generation](RequestOperation *, const QList<TrainingModel::Ptr> &rows) {
            // The reply may come after the screen is gone or after a newer refresh; showing it
            // then would put old rows over the new list.
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            TrainingListPages::showFirstPage(self, self->embedToMoreTrainingCellObj(rows),
                                             self->trainingManager()->hasMoreData);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            // The message comes before the checks, so it appears even if the screen is gone. The
            // refresh header is ended just for the current load, as a newer one may still be using
            // it.
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
            if (self && self->isCurrentLoad(generation) && self->isViewLoaded())
                ScrollViewRefresh::headerEndRefreshing(self->tableView());
        });
}

void MoreTrainingViewController::easy_loadMoreData()
{
    // One next page at a time; a second request before the reply could bring the same rows twice.
    if (m_loadingMore)
        return;
    m_loadingMore = true;
    // Takes the current generation without starting a new one, since a next page continues the
    // list already shown.
    const quint64 generation = loadGeneration();
    QPointer<MoreTrainingViewController> self(this);
    trainingManager()->fetchMoreMoreTrainingList(
        [self, generation](RequestOperation *, const QList<TrainingModel::Ptr> &rows) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            self->m_loadingMore = false;
            TrainingListPages::showNextPage(self, self->embedToMoreTrainingCellObj(rows),
                                            self->trainingManager()->hasMoreData);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
            if (!self || !self->isCurrentLoad(generation))
                return;
            // Cleared on failure too, so that the user can try the same page again.
            self->m_loadingMore = false;
            if (self->isViewLoaded())
                ScrollViewRefresh::footerEndRefreshing(self->tableView());
        });
}

void MoreTrainingViewController::didSelectRow(TableView *tableView, const IndexPath &indexPath)
{
    tableView->deselectRow(indexPath, true);
    auto *row = qobject_cast<MoreTrainingCellObj *>(model()->objectAtIndexPath(indexPath));
    // Checked before the detail screen is made, so none is created without a class to show or a
    // navigation controller to push it.
    if (!row || !row->model() || !navigationController())
        return;
    auto *detail = TrainingDetailViewController::loadFromSB();
    detail->training_id = QString::number(row->model()->training_id);
    detail->training_name = row->model()->training_name;
    detail->type = 2;
    navigationController()->pushViewController(detail, true);
}
