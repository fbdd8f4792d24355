/*
 * Declares the card that shows one challenge and reports button taps through two blocks, one for
 * accepting and one for entering. The owner supplies the task, the enabled flag and the blocks;
 * the card sends no request and does not change the pass state itself.
 */
#pragma once

#include "coursescreens/screens/CourseTaskView.h"
#include "platform/ui/View.h"

#include <functional>

class Button;
class ImageView;
class Label;

// One advanced challenge as a card: its kind, what passes it, its reward, and the button
// that accepts it, or enters it once passed.
class CourseAdvanceView final : public View, public CourseTaskView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseAdvanceView)

public:
    explicit CourseAdvanceView(const QRectF &frame = QRectF());
    ~CourseAdvanceView() override;

    void configWithNewTask(const NewTaskModel::Ptr &task) override;
    bool enabled() const { return m_enabled; }
    // configWithNewTask leaves this flag alone, so a card reused for another task needs both
    // calls.
    void setEnabled(bool enabled);

    // The button's target; it picks one of the two methods below by the task's pass state.
    void actionAceptChallenge();
    void actionChallenge();
    void actionEnterAdTask();

    Block actionChallengeBlock() const { return m_actionChallengeBlock; }
    void setActionChallengeBlock(Block block) { m_actionChallengeBlock = std::move(block); }
    Block actionEnterAdTaskBlock() const { return m_actionEnterAdTaskBlock; }
    void setActionEnterAdTaskBlock(Block block) { m_actionEnterAdTaskBlock = std::move(block); }

    NewTaskModel::Ptr task() const { return m_task; }
    ImageView *vTaskIcon() const { return m_vTaskIcon; }
    Label *lblTaskName() const { return m_lblTaskName; }
    Label *lblPassWay() const { return m_lblPassWay; }
    Label *lblPassWayDesc() const { return m_lblPassWayDesc; }
    Label *lblReward() const { return m_lblReward; }
    Label *lblRewardDesc() const { return m_lblRewardDesc; }
    Label *lblFinishDesc() const { return m_lblFinishDesc; }
    Button *btnAcept() const { return m_btnAcept; }

private:
    void setupUI();

    // Kept after filling the labels, because the button's action depends on it at each tap.
    NewTaskModel::Ptr m_task;
    bool m_enabled = false;
    Block m_actionChallengeBlock;
    Block m_actionEnterAdTaskBlock;
    // The parts are created in setupUI, which the constructor calls, so they are set before an
    // owner can use the card.
    ImageView *m_vTaskIcon = nullptr;
    Label *m_lblTaskName = nullptr;
    Label *m_lblPassWay = nullptr;
    Label *m_lblPassWayDesc = nullptr;
    Label *m_lblReward = nullptr;
    Label *m_lblRewardDesc = nullptr;
    Label *m_lblFinishDesc = nullptr;
    Button *m_btnAcept = nullptr;
};
