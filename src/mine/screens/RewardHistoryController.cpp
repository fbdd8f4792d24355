/*
 * Shows the collected rewards page by page. Pulling the header loads the first page and replaces
 * the array; the footer asks for the next page and appends to it. The manager belongs to this
 * screen and its hasMoreData, read after each successful answer, decides whether the footer can be
 * seen.
 */
#include "mine/screens/RewardHistoryController.h"

#include "mine/data/RewardManager.h"
#include "core/net/CommonErrorResInfo.h"
#include "mine/screens/TakeRewardCell.h"
#include "platform/VXProgressHUD.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/TableViewZBRefreshExtend.h"

#include <QPointer>

RewardHistoryController::RewardHistoryController(QObject *parent)
    : TableViewController(TableView::Style::Plain, parent)
{
    setTitle(QStringLiteral("奖励记录"));
    setHidesBottomBarWhenPushed(true);
}

RewardHistoryController::~RewardHistoryController() = default;

void RewardHistoryController::viewDidLoad()
{
    TableViewController::viewDidLoad();
    m_staffArray.clear();
    // Must exist before loadData() below, as both load methods use the manager without a null
    // check.
    m_rewardManager = std::make_shared<RewardManager>();
    TableView *table = tableView();
    TakeRewardCell::prepareTable(table, title());
    loadData();
    ViewControllerAutoBackBarItem::enableAutoBack(this);
    QPointer<RewardHistoryController> self(this);
    TableViewZBRefreshExtend::addHeaderOnCallback(table, [self] {
        if (!self)
            return;
        self->loadData();
        // Ends the header at once, without waiting for the answer; the table is reloaded by the
        // callback in loadData().
        ScrollViewRefresh::headerEndRefreshing(self->tableView());
    });
    TableViewZBRefreshExtend::addFooterOnCallback(table, [self] {
        if (!self)
            return;
        self->loadMoreData();
        ScrollViewRefresh::footerEndRefreshing(self->tableView());
    });
    // The footer starts hidden and appears only when an answer leaves hasMoreData set.
    ScrollViewRefresh::setFooterHidden(table, true);
}

void RewardHistoryController::loadData()
{
    QPointer<RewardHistoryController> self(this);
    // A first page supersedes a next page under way.
    m_loadingMore = false;
    m_rewardManager->getRewardHistoryListOnSuccessBlock(
        [self](RequestOperation *, const QList<RewardModel::Ptr> &rewards) {
            if (!self)
                return;
            // The first page replaces everything, including pages appended earlier. On failure
            // this callback does not run, so the old rows and the footer stay as they were.
            self->m_staffArray = rewards;
            self->m_staffArray.removeAll(RewardModel::Ptr());
            self->tableView()->reloadData();
            ScrollViewRefresh::setFooterHidden(self->tableView(), !self->m_rewardManager->hasMoreData);
        },
        nullptr);
}

void RewardHistoryController::loadMoreData()
{
    // One next page at a time: a further pull is ignored until the running request answers. Both
    // callbacks must clear the flag, or no later page could be asked for until loadData() resets
    // it.
    if (m_loadingMore)
        return;
    m_loadingMore = true;
    QPointer<RewardHistoryController> self(this);
    m_rewardManager->getMoreRewardHistoryListOnSuccessBlock(
        [self](RequestOperation *, const QList<RewardModel::Ptr> &rewards) {
            if (!self)
                return;
            self->m_loadingMore = false;
            for (const RewardModel::Ptr &reward : rewards) {
                // Null entries are skipped, as in loadData(), so cellForRow never hands a null
                // reward to a cell.
                if (reward)
                    self->m_staffArray.append(reward);
            }
            self->tableView()->reloadData();
            ScrollViewRefresh::setFooterHidden(self->tableView(), !self->m_rewardManager->hasMoreData);
        },
        [self](RequestOperation *, const ErrorInfoPtr &error) {
            // The throttled box the request layer would show without a callback.
            VXProgressHUD::showErrorWithStatus(error ? error->message : QString());
            if (self)
                self->m_loadingMore = false;
        });
}

int RewardHistoryController::numberOfRows(TableView *, int)
{
    return int(m_staffArray.size());
}

TableViewCell *RewardHistoryController::cellForRow(TableView *tableView, const IndexPath &indexPath)
{
    auto *cell = static_cast<TakeRewardCell *>(tableView->dequeueReusableCell(TakeRewardCell::kIdentifier, indexPath));
    // The same cell type serves the list of untaken rewards, where this callback starts a take.
    // Here it is cleared, so a cell has nothing to call.
    cell->getReward = nullptr;
    if (indexPath.row >= 0 && indexPath.row < m_staffArray.size())
        cell->setupCellWith(m_staffArray.at(indexPath.row));
    return cell;
}

std::optional<double> RewardHistoryController::heightForRow(TableView *, const IndexPath &)
{
    return TakeRewardCell::rowHeight;
}
