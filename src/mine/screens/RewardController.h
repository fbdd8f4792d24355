#pragma once

#include "mine/data/RewardModel.h"
#include "platform/ui/table/TableViewController.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"

#include <QList>
#include <QPointer>

class TakeRewardCell;

// The rewards waiting to be collected, each with its stamp "领取": taking one shows what it
// gave and takes its row away. The welfare page hears when none are left. "奖励记录" in the
// bar opens the reward history.
class RewardController : public TableViewController, public AutoBackScreen
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RewardController)

public:
    explicit RewardController(QObject *parent = nullptr);
    ~RewardController() override;

    static RewardController *loadFromSB() { return new RewardController; }

    const QList<RewardModel::Ptr> &staffArray() const { return m_staffArray; }
    TableView *myTableView() { return tableView(); }
    // Held weakly; a RewardControllerDelegate hears when the list is empty.
    void setDelegate(QObject *delegate) { m_delegate = delegate; }

    void loadData();
    void getRewardInCell(TakeRewardCell *cell);

    int numberOfRows(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    std::optional<double> heightForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    QList<RewardModel::Ptr> m_staffArray;
    QPointer<QObject> m_delegate;
    // The rewards whose take is under way; their stamps ignore taps meanwhile.
    QList<RewardModel *> m_taking;
};
