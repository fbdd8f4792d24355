/*
 * Describes a task under way in a few lines of text above an enter button. configWithNewTask picks
 * the button title and one of three sets of wording by pass type, and each set goes through fill,
 * which chooses between overall counts and daily counts by learning type. The labels are coloured
 * at the end of fill, once their texts are in place. A tap goes through actionEnter to the handler
 * that onEnter returns.
 */
#include "coursescreens/screens/CourseTaskDoingView.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/widget/LabelRawordColor.h"

namespace {

QString doingCountText(double value)
{
    // Counts are doubles but should read like whole numbers where they are: 5.0 gives "5", 1.5
    // gives "1.5".
    return QString::number(value, 'g', 12);
}

} // namespace

CourseTaskDoingView::CourseTaskDoingView()
    : View(rectDesigned())
{
    setAutoresizingMask(View::FlexibleWidth);
    setBackgroundColor(Qt::white);
    m_lblTaskProgressDesc = new Label(QRectF(15, 10, 290, 22));
    m_lblTaskProgressDesc->setFont(Font::systemFont(15));
    m_lblTaskDailyTip = new Label(QRectF(15, 40, 140, 20));
    m_lblTaskCompletionDesc = new Label(QRectF(165, 40, 140, 20));
    m_lblTaskTodayFinishDesc = new Label(QRectF(15, 40, 290, 20));
    m_lblTaskTodayFinishDesc->setText(QStringLiteral("今日任务已完成"));
    // The finished note shares its strip with the tip and the completion label, so fill must show
    // either the note or those two.
    m_lblTaskTodayFinishDesc->setHidden(true);
    m_lblTaskRewardDesc = new Label(QRectF(15, 70, 290, 20));
    for (Label *label : {m_lblTaskDailyTip, m_lblTaskCompletionDesc, m_lblTaskTodayFinishDesc, m_lblTaskRewardDesc}) {
        label->setFont(Font::systemFont(13));
        label->setTextColor(AppColor::colorWithHexString(QStringLiteral("#666666")));
    }
    m_btnEnter = new Button(QRectF(15, 110, 290, 44));
    m_btnEnter->setAutoresizingMask(View::FlexibleWidth);
    m_btnEnter->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#289b62")));
    m_btnEnter->setBorderWidth(1);
    m_btnEnter->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#dddddd")));
    m_btnEnter->setCornerRadius(4);
    m_btnEnter->addTarget(this, Control::TouchUpInside, [this](Control *) { actionEnter(); });
    for (View *part : std::initializer_list<View *>{m_lblTaskProgressDesc, m_lblTaskDailyTip, m_lblTaskCompletionDesc,
                                                    m_lblTaskTodayFinishDesc, m_lblTaskRewardDesc, m_btnEnter})
        addSubview(part);
}

CourseTaskDoingView::~CourseTaskDoingView() = default;

void CourseTaskDoingView::configWithNewTask(const NewTaskModel::Ptr &task)
{
    // A null task leaves the view as it was; the methods below read the task without checking it
    // again.
    if (!task)
        return;
    switch (task->pass_type) {
    case NewTaskModel::Learning:
        m_btnEnter->setTitle(QStringLiteral("点击开始学习"));
        configWithAllreadTask(task);
        break;
    case NewTaskModel::Practice:
        m_btnEnter->setTitle(QStringLiteral("点击开始练习"));
        configWithPracticeTask(task);
        break;
    case NewTaskModel::Use:
        m_btnEnter->setTitle(QStringLiteral("点击开始训练"));
        configWithUseTask(task);
        break;
    default: m_btnEnter->setTitle(QStringLiteral("点击开始学习")); break;
    }
    // The spoken label copies the title, so it has to follow the switch that sets it.
    m_btnEnter->setAccessibilityLabel(m_btnEnter->currentTitle());
}

void CourseTaskDoingView::configWithAllreadTask(const NewTaskModel::Ptr &task)
{
    // The order matters: the description, the tip for an overall count, then the tip for a daily
    // count. Each text keeps its %1 open until fill puts the number in.
    fill(task, {QStringLiteral("学习%1遍课件"), QStringLiteral("需学习 %1 遍课件"), QStringLiteral("今天需学习 %1 遍课件")});
}

void CourseTaskDoingView::configWithPracticeTask(const NewTaskModel::Ptr &task)
{
    fill(task, {QStringLiteral("完成%1遍习题练习"), QStringLiteral("需完成 %1 遍习题练习"), QStringLiteral("今天需完成 %1 遍习题练习")});
}

void CourseTaskDoingView::configWithUseTask(const NewTaskModel::Ptr &task)
{
    fill(task, {QStringLiteral("完成%1次情景训练"), QStringLiteral("需学习 %1 次情景训练"), QStringLiteral("今天需完成 %1 次情景训练")});
}

void CourseTaskDoingView::fill(const NewTaskModel::Ptr &task, const Texts &texts)
{
    // These two types count towards one total. With 5 required and 2 done, a learning task reads
    // "学习5遍课件", "需学习 5 遍课件" and "已完成 2 遍".
    if (task->learning_type == 1 || task->learning_type == 2) {
        m_lblTaskProgressDesc->setText(texts.description.arg(doingCountText(task->total_learn_num)));
        m_lblTaskDailyTip->setText(texts.dailyTip.arg(doingCountText(task->total_learn_num)));
        m_lblTaskCompletionDesc->setText(QStringLiteral("已完成 %1 遍").arg(doingCountText(task->finish_learn_num)));
        m_lblTaskDailyTip->setHidden(false);
        m_lblTaskCompletionDesc->setHidden(false);
        m_lblTaskTodayFinishDesc->setHidden(true);
    } else if (task->learning_type == NewTaskModel::Daily) {
        // Here the totals are days in a row: 7 and 3 give "连续7天" and "您已经连续3天". Both numbers go in
        // with one arg call, first to %1 and second to %2.
        m_lblTaskProgressDesc->setText(QStringLiteral("连续%1天，每天完成一次任务（您已经连续%2天）")
                                           .arg(doingCountText(task->total_learn_num), doingCountText(task->finish_learn_num)));
        // The day is done when today's required and finished counts are equal. With 2 and 2 only
        // the finished note shows; with 2 and 1 the tip asks for 2 and the completion label
        // reports 1.
        const bool dayDone = task->today_learn_num == task->today_finish_num;
        m_lblTaskDailyTip->setHidden(dayDone);
        m_lblTaskCompletionDesc->setHidden(dayDone);
        m_lblTaskTodayFinishDesc->setHidden(!dayDone);
        // The two labels are hidden on a finished day, so their texts are written only when they
        // will be seen.
        if (!dayDone) {
            m_lblTaskDailyTip->setText(texts.todayDailyTip.arg(doingCountText(task->today_learn_num)));
            m_lblTaskCompletionDesc->setText(QStringLiteral("已完成 %1 遍").arg(doingCountText(task->today_finish_num)));
        }
    }
    // The reward line does not depend on the learning type, so it is set outside the branches.
    m_lblTaskRewardDesc->setText(QStringLiteral("通过奖励：%1 金币 %2 经验").arg(task->reward_coin).arg(task->reward_exp));
    coloring();
}

void CourseTaskDoingView::coloring()
{
    // The reward line uses the colouring switched on for the label, while the done and required
    // numbers get colours of their own, amber and red.
    LabelRawordColor::enableRawordColor(m_lblTaskRewardDesc);
    LabelRawordColor::coloringNumber(m_lblTaskCompletionDesc, QColor(253, 190, 89));
    LabelRawordColor::coloringNumber(m_lblTaskDailyTip, QColor(228, 34, 34));
}

void CourseTaskDoingView::actionEnter()
{
    // The local copy keeps the handler alive during the call, and an unset handler makes the tap
    // do nothing.
    if (const Block block = onEnter())
        block();
}
