/*
 * Loads pages of tasks into section 0 of the table model, leaving the paging itself to the
 * subclass through startOver, fetchNextPage and hasMorePages. A first page replaces the rows and a
 * later page is appended, both after embedToTaskCellObj has filtered the tasks. Each request
 * remembers the load generation it was sent under, and its answer changes the rows only while that
 * generation is current and the view is loaded.
 */
#include "home/screens/TaskListController.h"

#include "core/net/CommonErrorResInfo.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/KWMutableTableViewModelKv.h"
#include "toolkit/list/TableViewHelper.h"
#include "training/screens/TaskCellObj.h"

#include <QPointer>

namespace {

void showError(const ErrorInfoPtr &error)
{
    VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
}

} // namespace

TaskListController::TaskListController(const KWCellClass &rowClass, QObject *parent)
    : EasyTableViewController(TableView::Style::Plain, parent)
    , m_rowClass(rowClass)
{
}

TaskListController::~TaskListController() = default;

void TaskListController::setupCorvelModel()
{
    EasyTableViewController::setupCorvelModel();
    TableView *table = tableView();
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    table->setBackgroundColor(QColor(235, 235, 241));
    table->setEstimatedRowHeight(146);
    model()->addSectionWithTitle(QString());
    setAutoLoadData(true);
}

QList<KWCellObjectPtr> TaskListController::embedToTaskCellObj(const Tasks &tasks) const
{
    Tasks shown;
    for (const MyTaskModel::Ptr &task : tasks) {
        // A page of twenty tasks can give fewer rows, or none, when its tasks map to other cell
        // classes. The footer therefore goes by hasMorePages and not by the number of rows added.
        if (task && TaskCellObj::mapTaskTypeWithCell(task->type) == m_rowClass)
            shown.append(task);
    }
    return TaskCellObj::cellObjsWithData(shown);
}

int TaskListController::rowCount() const
{
    return KWMutableTableViewModelKv::rowCountAtSectionIndex(model(), 0);
}

void TaskListController::easy_loadData()
{
    startOver();
    // A pull-up still under way is outdated by the new generation, and its answer returns before
    // it clears this flag. Without the reset here, later pull-ups would be refused.
    m_loadingMore = false;
    const quint64 generation = beginFirstPageLoad();
    const QPointer<TaskListController> self(this);
    fetchNextPage(
        [self, generation](RequestOperation *, const Tasks &tasks) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            KWMutableTableViewModel *rows = self->model();
            KWMutableTableViewModelKv::removeObjsInSection(rows, 0);
            KWMutableTableViewModelKv::addObjectsFromArray(rows, self->embedToTaskCellObj(tasks), 0);
            TableView *table = self->tableView();
            table->reloadData();
            ScrollViewRefresh::headerEndRefreshing(table);
            ScrollViewRefresh::setFooterHidden(table, !self->hasMorePages());
            TableViewHelper::showIfNoDataWithImage(table, Image::named(QStringLiteral("icon_no_content")),
                                                   QStringLiteral("暂时没有内容"));
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            // The message shows even when the page is gone or a newer load has started; only
            // ending the header's refresh depends on those checks.
            showError(error);
            if (self && self->isCurrentLoad(generation) && self->isViewLoaded())
                ScrollViewRefresh::headerEndRefreshing(self->tableView());
        });
}

void TaskListController::easy_loadMoreData()
{
    if (m_loadingMore)
        return;
    m_loadingMore = true;
    // Reads the current generation without starting a new one, so a refresh begun meanwhile
    // outdates this answer.
    const quint64 generation = loadGeneration();
    const QPointer<TaskListController> self(this);
    fetchNextPage(
        [self, generation](RequestOperation *, const Tasks &tasks) {
            if (!self || !self->isCurrentLoad(generation) || !self->isViewLoaded())
                return;
            self->m_loadingMore = false;
            const QList<IndexPath> added =
                KWMutableTableViewModelKv::addObjectsFromArray(self->model(), self->embedToTaskCellObj(tasks), 0);
            TableView *table = self->tableView();
            TableViewHelper::insertRows(table, added);
            ScrollViewRefresh::footerEndRefreshing(table);
            if (!self->hasMorePages())
                ScrollViewRefresh::setFooterHidden(table, true);
        },
        [self, generation](RequestOperation *, const ErrorInfoPtr &error) {
            showError(error);
            // An outdated failure must leave the flag alone, since it may belong to a newer
            // pull-up: say one sent under generation 4 fails after a refresh moved on to 5 and a
            // second pull-up set the flag again.
            if (!self || !self->isCurrentLoad(generation))
                return;
            self->m_loadingMore = false;
            if (self->isViewLoaded())
                ScrollViewRefresh::footerEndRefreshing(self->tableView());
        });
}
