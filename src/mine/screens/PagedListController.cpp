/*
 * Runs a paged table over one list, m_models, with the subclass supplying pages through fetchPage
 * and cells through fillCell. viewDidLoad sets up the table and footer and asks for the first
 * page; the footer's callback then asks for the following ones. Each successful answer changes
 * m_models before it tells the table, because numberOfRows and cellForRow read that list, and then
 * takes the footer's visibility from hasMoreData.
 */
#include "mine/screens/PagedListController.h"

#include "core/net/CommonErrorResInfo.h"
#include "mine/screens/MineParts.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/Image.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/TableViewHelper.h"
#include "toolkit/list/TableViewZBRefreshExtend.h"

#include <QPointer>

namespace {

// The error info may be null, in which case an empty message is passed. It has the shape of a
// fetchPage error callback, so loadData hands it over directly while loadMoreData calls it from
// its own.
void showError(RequestOperation *, const ErrorInfoPtr &error)
{
    VXProgressHUD::showErrorNowWithStatus(error ? error->message : QString());
}

} // namespace

PagedListController::PagedListController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setHidesBottomBarWhenPushed(true);
}

PagedListController::~PagedListController() = default;

void PagedListController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    TableView *table = tableView();
    table->setBackgroundColor(MineParts::tableBackground());
    table->setAccessibilityLabel(title());
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    // A weak pointer: the footer's callback does nothing once the controller is gone.
    QPointer<PagedListController> self(this);
    TableViewZBRefreshExtend::addFooterOnCallback(table, [self] {
        if (self)
            self->loadMoreData();
    });
    ScrollViewRefresh::setFooterHidden(table, true);
    loadData();
}

void PagedListController::loadData()
{
    QPointer<PagedListController> self(this);
    fetchPage(
        true,
        [self](const ModelList &rows) {
            if (!self)
                return;
            self->m_models = rows;
            TableView *table = self->tableView();
            ScrollViewRefresh::setFooterHidden(table, !self->hasMoreData());
            table->reloadData();
            self->showEmptyHint(table);
        },
        showError);
}

void PagedListController::loadMoreData()
{
    // The footer can fire again while a page is on its way; the flag drops that call, so one page
    // is not requested and appended twice. Both callbacks below clear it, or loading more would
    // stop for good.
    if (m_loadingMore)
        return;
    m_loadingMore = true;
    QPointer<PagedListController> self(this);
    fetchPage(
        false,
        [self](const ModelList &rows) {
            if (!self)
                return;
            self->m_loadingMore = false;
            QList<IndexPath> added;
            for (const ModelPtr &row : rows) {
                // The path is taken before the append, so the current size is the new row's index:
                // with 20 rows shown and 3 arriving, the paths are 20, 21 and 22.
                added.append(IndexPath{0, int(self->m_models.size())});
                self->m_models.append(row);
            }
            TableView *table = self->tableView();
            TableViewHelper::insertRows(table, added);
            ScrollViewRefresh::setFooterHidden(table, !self->hasMoreData());
            ScrollViewRefresh::footerEndRefreshing(table);
        },
        [self](RequestOperation *operation, const ErrorInfoPtr &error) {
            // Shown before the check on self, so the message appears even if the screen has closed
            // meanwhile.
            showError(operation, error);
            if (!self)
                return;
            self->m_loadingMore = false;
            ScrollViewRefresh::footerEndRefreshing(self->tableView());
        });
}

int PagedListController::numberOfRows(TableView *, int section)
{
    return section == 0 ? int(m_models.size()) : 0;
}

TableViewCell *PagedListController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    TableViewCell *cell = tableView->dequeueReusableCell(cellIdentifier(), indexPath);
    // A path outside the list returns the dequeued cell unfilled instead of reading past the end.
    if (indexPath.row >= 0 && indexPath.row < m_models.size())
        fillCell(cell, m_models.at(indexPath.row));
    return cell;
}

std::optional<double> PagedListController::heightForRow(TableView *, const IndexPath &)
{
    return rowHeight();
}

void PagedListController::showEmptyHint(TableView *tableView)
{
    TableViewHelper::showNoDataFooterViewWithImage(tableView, Image::named(QStringLiteral("common_no_data")), QString(), 0);
}
