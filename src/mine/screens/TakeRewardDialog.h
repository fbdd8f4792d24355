#pragma once

#include "toolkit/dialog/CommonDialog.h"

#include <memory>

class AttributedString;
class RewardModel;

// The dialog after a reward was taken: what it was for, and the experience and coins it gave
// in their colours. Its button closes it.
class TakeRewardDialog : public CommonDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TakeRewardDialog)

public:
    TakeRewardDialog();
    ~TakeRewardDialog() override;

    std::shared_ptr<RewardModel> reward() const { return m_reward; }
    void setReward(const std::shared_ptr<RewardModel> &reward);
    // " 经验<exp> " and " 金币<gold> " for the figures above 0; empty with none.
    static AttributedString descriptionText(qint64 exp, qint64 gold);

    Label *lblName() const;
    Label *lblDescription() const;

    void actionTakeReward();

private:
    std::shared_ptr<RewardModel> m_reward;
    QPointer<Label> m_lblName;
    QPointer<Label> m_lblDescription;
};
