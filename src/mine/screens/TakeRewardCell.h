#pragma once

#include "platform/ui/table/TableViewCell.h"

#include <functional>
#include <memory>

class Button;
class Label;
class RewardModel;
class TableView;

// A reward: what it is for, its experience and coins, who sent it and when, and a tilted
// round stamp "领取" while it waits to be collected.
class TakeRewardCell : public TableViewCell
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TakeRewardCell)

public:
    static inline const QString kIdentifier = QStringLiteral("TakeRewardCellIdentifier");
    static constexpr double rowHeight = 100;

    explicit TakeRewardCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString());
    ~TakeRewardCell() override;

    // A table of rewards as both reward lists show it: grey, without separators, named after
    // its screen, with this cell registered.
    static void prepareTable(TableView *table, const QString &name);

    void setupCellWith(const std::shared_ptr<RewardModel> &reward);
    std::shared_ptr<RewardModel> reward() const { return m_reward.lock(); }
    // Called by the stamp's tap when set.
    std::function<void(TakeRewardCell *)> getReward;

    Label *labTitle() const { return m_labTitle; }
    Label *labEXP() const { return m_labEXP; }
    Label *labJinbi() const { return m_labJinbi; }
    Label *labSender() const { return m_labSender; }
    Label *labDate() const { return m_labDate; }
    Button *btnGetReward() const { return m_btnGetReward; }

    void actionGetReward();

private:
    std::weak_ptr<RewardModel> m_reward;
    Label *m_labTitle = nullptr;
    Label *m_labEXP = nullptr;
    Label *m_labJinbi = nullptr;
    Label *m_labSender = nullptr;
    Label *m_labDate = nullptr;
    Button *m_btnGetReward = nullptr;
};
