/*
 * Lists the rewards still to be taken and collects one when its cell reports a tap. loadData fills
 * the array, a successful take removes one entry, and both reload the table, which then asks
 * numberOfRows again; that is where an empty list is reported to the delegate. A second list of
 * rewards with a request under way keeps a repeated tap from sending another.
 */
#include "mine/screens/RewardController.h"

#include "core/net/CommonErrorResInfo.h"
#include "mine/data/RewardManager.h"
#include "mine/screens/RewardControllerDelegate.h"
#include "mine/screens/RewardHistoryController.h"
#include "mine/screens/TakeRewardCell.h"
#include "mine/screens/TakeRewardDialog.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/TableViewZBRefreshExtend.h"

RewardController::RewardController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("领取奖励"));
    setHidesBottomBarWhenPushed(true);
}

RewardController::~RewardController() = default;

void RewardController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    m_staffArray.clear();
    TableView *table = tableView();
    TakeRewardCell::prepareTable(table, title());
    QPointer<RewardController> self(this);
    TableViewZBRefreshExtend::addHeaderOnCallback(table, [self] {
        if (!self)
            return;
        // The header is told to stop as soon as loadData returns, not when the answer comes; the
        // rows change later through its callback.
        self->loadData();
        ScrollViewRefresh::headerEndRefreshing(self->tableView());
    });
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    navigationItem()->setRightBarButtonItem(new BarButtonItem(
        QStringLiteral("奖励记录"), BarButtonItem::Style::Plain, this, [this](BarButtonItem *) {
            if (NavigationController *navigation = navigationController())
                navigation->pushViewController(RewardHistoryController::loadFromSB(), true);
        }));
    loadData();
}

void RewardController::loadData()
{
    QPointer<RewardController> self(this);
    RewardManager::getUntakeRewardListOnSuccessBlock(
        [self](RequestOperation *, const QList<RewardModel::Ptr> &rewards) {
            if (!self)
                return;
            self->m_staffArray = rewards;
            // Null entries are dropped here, so the row code can use each reward without a check.
            // A failed load leaves the old list in place.
            self->m_staffArray.removeAll(RewardModel::Ptr());
            self->tableView()->reloadData();
        },
        [](RequestOperation *, const ErrorInfoPtr &error) {
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
        });
}

int RewardController::numberOfRows(TableView *, int)
{
    // Runs whenever the table asks for its count, so a delegate may hear of the same empty list
    // more than once. The cast gives null when the delegate is gone or does not implement the
    // interface.
    if (m_staffArray.isEmpty()) {
        if (auto *delegate = dynamic_cast<RewardControllerDelegate *>(m_delegate.data()))
            delegate->didTakeAllRewardInReawrdController(this);
    }
    return int(m_staffArray.size());
}

TableViewCell *RewardController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = static_cast<TakeRewardCell *>(tableView->dequeueReusableCell(TakeRewardCell::kIdentifier, indexPath));
    if (indexPath.row >= 0 && indexPath.row < m_staffArray.size())
        cell->setupCellWith(m_staffArray.at(indexPath.row));
    QPointer<RewardController> self(this);
    // Cells are reused, so the callback is set each time. It passes the tapped cell and not a row
    // number, which would go stale when rows above are removed.
    cell->getReward = [self](TakeRewardCell *tapped) {
        if (self)
            self->getRewardInCell(tapped);
    };
    return cell;
}

std::optional<double> RewardController::heightForRow(TableView *, const IndexPath &)
{
    return TakeRewardCell::rowHeight;
}

void RewardController::getRewardInCell(TakeRewardCell *cell)
{
    const std::optional<IndexPath> row = cell ? tableView()->indexPathForCell(cell) : std::nullopt;
    if (!row || row->row < 0 || row->row >= m_staffArray.size())
        return;
    // This copy, held by both callbacks, keeps the reward alive even if a refresh replaces the
    // list meanwhile, so the raw pointer in m_taking stays a valid key.
    const RewardModel::Ptr reward = m_staffArray.at(row->row);
    if (m_taking.contains(reward.get()))
        return;
    m_taking.append(reward.get());
    VXProgressHUD::show();
    QPointer<RewardController> self(this);
    RewardManager::getReward(
        reward,
        [self, reward](RequestOperation *) {
            VXProgressHUD::dismiss();
            // The dialog comes before the check on self, so the user sees what was gained even
            // after leaving the screen.
            auto *dialog = new TakeRewardDialog;
            dialog->setReward(reward);
            dialog->showDialog();
            if (!self)
                return;
            self->m_taking.removeAll(reward.get());
            // Removal goes by object, not by row, because rows may have moved during the request.
            self->m_staffArray.removeAll(reward);
            self->tableView()->reloadData();
        },
        [self, reward](RequestOperation *, const ErrorInfoPtr &error) {
            // The busy box goes even when the throttle keeps the error box quiet.
            VXProgressHUD::dismiss();
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
            // Clearing the mark lets the user tap the same reward again after a failure.
            if (self)
                self->m_taking.removeAll(reward.get());
        });
}
