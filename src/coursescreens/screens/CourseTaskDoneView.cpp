/*
 * Shows a passed task: the reward, a line about the advanced mode, and two buttons side by side,
 * one to go on learning and one to rate the course. configWithNewTask() rewrites the reward and
 * picks the enter title by pass type, while the evaluate button is fixed at construction. Taps run
 * the blocks stored through CourseTaskView, and a button whose block was not set does nothing.
 */
#include "coursescreens/screens/CourseTaskDoneView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/widget/LabelRawordColor.h"

CourseTaskDoneView::CourseTaskDoneView()
    : View(QRectF(0, 0, 320, 185))
{
    setAutoresizingMask(View::FlexibleWidth);
    setBackgroundColor(Qt::white);
    m_lblTaskRewardDesc = new Label(QRectF(15, 16, 290, 22));
    m_lblTaskRewardDesc->setFont(Font::systemFont(14));
    m_lblIfChallenge = new Label(QRectF(15, 48, 290, 22));
    m_lblIfChallenge->setFont(Font::systemFont(14));
    // Two buttons of 140 with a gap of 10: 15 + 140 is 155, the second starts at 165 and ends at
    // 305, which leaves 15 of the 320.
    m_btnEnter = new Button(QRectF(15, 124, 140, 44));
    m_btnEvaluate = new Button(QRectF(165, 124, 140, 44));
    m_btnEvaluate->setTitle(QStringLiteral("评价课程"));
    m_btnEvaluate->setAccessibilityLabel(QStringLiteral("评价课程"));
    for (Button *button : {m_btnEnter, m_btnEvaluate}) {
        button->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
        button->setBorderWidth(1);
        button->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#dddddd")));
        button->setCornerRadius(4);
    }
    m_btnEnter->addTarget(this, Control::TouchUpInside, [this](Control *) { actionEnter(); });
    m_btnEvaluate->addTarget(this, Control::TouchUpInside, [this](Control *) { actionEvaluate(); });
    addSubview(m_lblTaskRewardDesc);
    addSubview(m_lblIfChallenge);
    addSubview(m_btnEnter);
    addSubview(m_btnEvaluate);
}

CourseTaskDoneView::~CourseTaskDoneView() = default;

void CourseTaskDoneView::configWithNewTask(const NewTaskModel::Ptr &task)
{
    // A null task leaves the texts of the previous one in place.
    if (!task)
        return;
    m_lblTaskRewardDesc->setText(QStringLiteral("已获得奖励 %1金币 %2经验").arg(task->reward_coin).arg(task->reward_exp));
    LabelRawordColor::enableRawordColor(m_lblTaskRewardDesc);
    m_lblIfChallenge->setText(QStringLiteral("已开启进阶模式"));
    configButtonTitle(task->pass_type);
}

void CourseTaskDoneView::configButtonTitle(qint64 passType)
{
    // The learning title also serves every pass type other than practice and use.
    QString title = QStringLiteral("点击开始学习");
    if (passType == NewTaskModel::Practice)
        title = QStringLiteral("点击开始练习");
    else if (passType == NewTaskModel::Use)
        title = QStringLiteral("点击开始训练");
    m_btnEnter->setTitle(title);
    m_btnEnter->setAccessibilityLabel(title);
}

void CourseTaskDoneView::actionEnter()
{
    if (const Block block = onEnter())
        block();
}

void CourseTaskDoneView::actionEvaluate()
{
    if (const Block block = onEvaluate())
        block();
}
