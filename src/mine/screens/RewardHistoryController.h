/*
 * Declares the table screen for rewards already collected, which keeps the rows loaded so far and
 * a manager of its own for the paging. loadData starts over from the first page, while
 * loadMoreData adds to the rows.
 */
#pragma once

#include "mine/data/RewardModel.h"
#include "platform/ui/table/TableViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QList>

#include <memory>

class RewardManager;

// "奖励记录": the rewards collected, twenty at a time; more are asked for only after a page of
// more than twenty.
class RewardHistoryController : public TableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RewardHistoryController)

public:
    explicit RewardHistoryController(QObject *parent = nullptr);
    ~RewardHistoryController() override;

    static RewardHistoryController *loadFromSB() { return new RewardHistoryController; }

    const QList<RewardModel::Ptr> &staffArray() const { return m_staffArray; }
    // Null until viewDidLoad() creates the manager.
    std::shared_ptr<RewardManager> rewardManager() const { return m_rewardManager; }
    TableView *myTableView() { return tableView(); }

    void loadData();
    // Does nothing while an earlier call is still waiting for its answer.
    void loadMoreData();

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    QList<RewardModel::Ptr> m_staffArray;
    std::shared_ptr<RewardManager> m_rewardManager;
    // True from the request for a next page until its answer or failure, or until loadData()
    // starts over.
    bool m_loadingMore = false;
};
