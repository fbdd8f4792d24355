/*
 * Lists the senders of wishes for one birthday and loads them page by page. Pulling the header
 * runs loadData, which replaces the list, while the footer runs loadMoreData, which appends to it.
 * Both requests go through one MyBlessManager, and on success both end in pageArrived, which
 * updates the footer and the rows. The manager is created in viewDidLoad, so neither load may be
 * called before that.
 */
#include "mine/screens/WishUsersController.h"

#include "core/net/CommonErrorResInfo.h"
#include "mine/data/MyBlessManager.h"
#include "mine/screens/MineParts.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "qa/screens/PraiseUserTableViewCell.h"
#include "toolkit/list/TableViewZBRefreshExtend.h"

#include <QPointer>

namespace {

const QString kWishUserCell = QStringLiteral("PraiseUserTableViewCell");

} // namespace

WishUsersController::WishUsersController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("送祝福的同事"));
    setHidesBottomBarWhenPushed(true);
}

WishUsersController::~WishUsersController() = default;

void WishUsersController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    m_myBlessMgr = std::make_shared<MyBlessManager>();
    // The birthday is copied here once, so a later change to the controller's field does not reach
    // the manager.
    m_myBlessMgr->birthday = birthday;
    TableView *table = tableView();
    table->setBackgroundColor(MineParts::tableBackground());
    table->setSeparatorStyle(TableViewCell::SeparatorStyle::None);
    table->setAccessibilityLabel(title());
    table->registerNib(TableView::nibOfClass<PraiseUserTableViewCell>(), kWishUserCell);
    // The table keeps these callbacks, so they hold a guarded pointer and do nothing once the
    // controller is gone.
    QPointer<WishUsersController> self(this);
    TableViewZBRefreshExtend::addHeaderOnCallback(table, [self] {
        if (self)
            self->loadData();
    });
    TableViewZBRefreshExtend::addFooterOnCallback(table, [self] {
        if (self)
            self->loadMoreData();
    });
    m_blessPersonArray.clear();
    // Hidden until the first page tells whether more follows, so that a next page can't be asked
    // for before there is a first one.
    ScrollViewRefresh::setFooterHidden(table, true);
    loadData();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
}

// Ends both indicators, as the callers don't track which of the two started the load.
void WishUsersController::endRefreshing()
{
    ScrollViewRefresh::headerEndRefreshing(tableView());
    ScrollViewRefresh::footerEndRefreshing(tableView());
}

// Called only after the new senders are in m_blessPersonArray, because reloadData makes the table
// ask for the rows again.
void WishUsersController::pageArrived()
{
    ScrollViewRefresh::setFooterHidden(tableView(), !m_myBlessMgr->hasMoreData);
    tableView()->reloadData();
    endRefreshing();
}

void WishUsersController::loadData()
{
    m_loadingMore = false;
    QPointer<WishUsersController> self(this);
    m_myBlessMgr->getMyBlessOnSuccess(
        [self](RequestOperation *, const QList<BlessMePersonModel::Ptr> &senders) {
            // The answer may come after the screen was closed.
            if (!self)
                return;
            self->m_blessPersonArray = senders;
            // Null entries are dropped here and in loadMoreData, so that each row stands for a
            // sender.
            self->m_blessPersonArray.removeAll(BlessMePersonModel::Ptr());
            self->pageArrived();
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            // A failure leaves the list and the footer as they were. The message is shown even
            // when the screen is gone, and is empty if no error object came.
            if (self)
                self->endRefreshing();
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

void WishUsersController::loadMoreData()
{
    // A second pull of the footer while a page is under way is ignored, which keeps the same page
    // from being requested and appended twice.
    if (m_loadingMore)
        return;
    m_loadingMore = true;
    QPointer<WishUsersController> self(this);
    m_myBlessMgr->getMoreMyBlessOnSuccess(
        [self](RequestOperation *, const QList<BlessMePersonModel::Ptr> &senders) {
            if (!self)
                return;
            self->m_loadingMore = false;
            for (const BlessMePersonModel::Ptr &sender : senders) {
                if (sender)
                    self->m_blessPersonArray.append(sender);
            }
            self->pageArrived();
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            if (self) {
                // Cleared on failure too, or the footer could not load again until a header
                // refresh.
                self->m_loadingMore = false;
                self->endRefreshing();
            }
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

int WishUsersController::numberOfRows(TableView *, int)
{
    return int(m_blessPersonArray.size());
}

TableViewCell *WishUsersController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = static_cast<PraiseUserTableViewCell *>(tableView->dequeueReusableCell(kWishUserCell, indexPath));
    // A row outside the list gets the dequeued cell unfilled instead of reading past the end.
    if (indexPath.row < 0 || indexPath.row >= m_blessPersonArray.size())
        return cell;
    const BlessMePersonModel::Ptr &sender = m_blessPersonArray.at(indexPath.row);
    cell->setupCellWithBlessMePersonModel(sender);
    // First and last are found by comparing pointers, not contents. Of three different senders,
    // row 0 gets (true, false), row 1 (false, false) and row 2 (false, true); a single sender gets
    // (true, true).
    cell->configBorderCorner(sender == m_blessPersonArray.first(), sender == m_blessPersonArray.last());
    return cell;
}

std::optional<double> WishUsersController::heightForRow(TableView *, const IndexPath &)
{
    return rowHeight;
}
