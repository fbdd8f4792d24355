/*
 * Lays out one challenge card and fills it from a task. advanceKindOf turns the pass type into
 * name, icon and wording, configWithNewTask puts them on the labels, and the single button runs
 * one of two blocks, depending on the stored task's pass state. Whether the button can be pressed
 * is set separately through setEnabled, so an owner calls both.
 */
#include "coursescreens/screens/CourseAdvanceView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/widget/LabelRawordColor.h"

namespace {

// Wording for one kind of challenge; a %1 in a description marks the place for the task's
// total_learn_num.
struct AdvanceKind
{
    QString name;
    QString icon;
    QString description;
    QString dailyDescription;
    QString passedTitle;
};

// Gives nothing for a pass type outside the four cases; configWithNewTask then clears the name and
// icon.
std::optional<AdvanceKind> advanceKindOf(qint64 passType)
{
    const QString daily = QStringLiteral("连续%1天，每天完成一次任务");
    switch (passType) {
    case NewTaskModel::Learning:
        return AdvanceKind{QStringLiteral("学习课件"), QStringLiteral("icon_xue"), QStringLiteral("完成%1遍课件学习"), daily,
                           QStringLiteral("进入课件学习")};
    case NewTaskModel::Practice:
        return AdvanceKind{QStringLiteral("习题练习"), QStringLiteral("icon_lian"), QStringLiteral("完成%1遍习题练习"), daily,
                           QStringLiteral("进入习题练习")};
    case NewTaskModel::Use:
        return AdvanceKind{QStringLiteral("情景训练"), QStringLiteral("icon_yong"), QStringLiteral("完成%1次情景训练"), daily,
                           QStringLiteral("进入情景训练")};
    // Neither Memory text holds a %1, so the caller has to look for the marker before it calls
    // arg().
    case NewTaskModel::Memory:
        return AdvanceKind{QStringLiteral("记忆曲线"), QStringLiteral("icon_ji"), QStringLiteral("按照记忆曲线时间点进行学习"),
                           QStringLiteral("按照记忆曲线时间点进行学习"), QStringLiteral("进入记忆曲线")};
    default: return std::nullopt;
    }
}

} // namespace

CourseAdvanceView::CourseAdvanceView(const QRectF &frame)
    : View(frame)
{
    setupUI();
}

CourseAdvanceView::~CourseAdvanceView() = default;

void CourseAdvanceView::setupUI()
{
    setBackgroundColor(Qt::white);
    setCornerRadius(6);
    setBorderWidth(1);
    setBorderColor(AppColor::colorWithHexString(QStringLiteral("#e5e5e5")));
    const QColor grey = AppColor::colorWithHexString(QStringLiteral("#666666"));
    m_vTaskIcon = new ImageView(QRectF(15, 15, 36, 36));
    m_lblTaskName = new Label(QRectF(60, 22, 200, 22));
    m_lblTaskName->setFont(Font::boldSystemFont(16));
    m_lblPassWay = new Label(QRectF(15, 62, 90, 20));
    m_lblPassWayDesc = new Label(QRectF(105, 62, 200, 20));
    m_lblReward = new Label(QRectF(15, 88, 90, 20));
    m_lblRewardDesc = new Label(QRectF(105, 88, 200, 20));
    m_lblFinishDesc = new Label(QRectF(15, 112, 290, 18));
    for (Label *label : {m_lblPassWay, m_lblPassWayDesc, m_lblReward, m_lblRewardDesc, m_lblFinishDesc}) {
        label->setFont(Font::systemFont(14));
        label->setTextColor(grey);
    }
    // A frame without a real size, such as the default one, falls back to a width of 320 and a
    // button top of 136. A card 186 high puts the button at 186 - 52 = 134.
    const double width = bounds().width() > 60 ? bounds().width() : 320;
    m_btnAcept = new Button(QRectF(15, bounds().height() > 60 ? bounds().height() - 52 : 136, width - 30, 40));
    m_btnAcept->setAutoresizingMask(View::FlexibleWidth);
    m_btnAcept->setBorderWidth(1);
    m_btnAcept->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#dddddd")));
    m_btnAcept->setCornerRadius(4);
    m_btnAcept->setTitle(QStringLiteral("接受挑战"));
    m_btnAcept->setTitleColor(QColor(54, 162, 108));
    // Shown in place of the normal title while the button is disabled, to say why it cannot be
    // pressed.
    m_btnAcept->setTitle(QStringLiteral("完成任务后开启进阶挑战"), Control::Disabled);
    m_btnAcept->setTitleColor(QColor(85, 85, 85), Control::Disabled);
    m_btnAcept->setAccessibilityLabel(m_btnAcept->currentTitle());
    m_btnAcept->addTarget(this, Control::TouchUpInside, [this](Control *) { actionAceptChallenge(); });
    // The element type is spelled out because the parts have different pointer types, from which a
    // bare braced list cannot be deduced.
    for (View *part : std::initializer_list<View *>{m_vTaskIcon, m_lblTaskName, m_lblPassWay, m_lblPassWayDesc, m_lblReward,
                                                    m_lblRewardDesc, m_lblFinishDesc, m_btnAcept})
        addSubview(part);
}

void CourseAdvanceView::setEnabled(bool enabled)
{
    m_enabled = enabled;
    m_btnAcept->setEnabled(enabled);
    // The current title depends on the enabled state, so the spoken label is refreshed after the
    // change.
    m_btnAcept->setAccessibilityLabel(m_btnAcept->currentTitle());
}

void CourseAdvanceView::configWithNewTask(const NewTaskModel::Ptr &task)
{
    // Stored even when null: the labels then stay as they were, and a tap goes to actionChallenge.
    m_task = task;
    if (!task)
        return;
    const bool passed = task->pass_state == NewTaskModel::Passed;
    m_lblPassWay->setText(passed ? QStringLiteral("恭喜您！通过该挑战") : QStringLiteral("通过方式:"));
    m_lblReward->setText(passed ? QStringLiteral("已获得奖励:") : QStringLiteral("通过奖励:"));
    // Once passed, the congratulation takes the place of the rule, so the rule's text is hidden.
    m_lblPassWayDesc->setHidden(passed);
    const std::optional<AdvanceKind> kind = advanceKindOf(task->pass_type);
    if (kind) {
        // A Daily task with total_learn_num 7 shows 连续7天，每天完成一次任务. The 'g' format prints a whole
        // number such as 7 without decimals.
        const QString pattern = task->learning_type == NewTaskModel::Daily ? kind->dailyDescription : kind->description;
        m_lblPassWayDesc->setText(pattern.contains(QLatin1String("%1"))
                                      ? pattern.arg(QString::number(task->total_learn_num, 'g', 12))
                                      : pattern);
    }
    m_lblTaskName->setText(kind ? kind->name : QString());
    m_vTaskIcon->setImage(kind ? Image::named(kind->icon) : Image());
    m_lblRewardDesc->setText(task->rewardDesc());
    LabelRawordColor::enableRawordColor(m_lblRewardDesc);
    // Replaces the normal title only; the Disabled title from setupUI stays in place.
    m_btnAcept->setTitle(passed && kind ? kind->passedTitle : QStringLiteral("接受挑战"));
    m_btnAcept->setAccessibilityLabel(m_btnAcept->currentTitle());
    setNeedsLayout();
}

void CourseAdvanceView::actionAceptChallenge()
{
    // Decided at the tap from the task's present state, not from the state it had when the card
    // was filled.
    if (m_task && m_task->pass_state == NewTaskModel::Passed)
        actionEnterAdTask();
    else
        actionChallenge();
}

void CourseAdvanceView::actionChallenge()
{
    if (m_actionChallengeBlock)
        m_actionChallengeBlock();
}

void CourseAdvanceView::actionEnterAdTask()
{
    if (m_actionEnterAdTaskBlock)
        m_actionEnterAdTaskBlock();
}
