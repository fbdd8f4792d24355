/*
 * Shows a task under way: a description, a bar with the counts on top, the reward and an enter
 * button. configWithNewTask() is the way in: it fills the bar, takes the button's title from the
 * pass state and learning type, then lets the pass type choose the description and the locked
 * hint. The button holds both titles at once, and setLocked() switches between them by enabling or
 * disabling it. A tap runs the block stored through setOnEnter().
 */
#include "coursescreens/screens/CourseTaskDoingView2.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "toolkit/color/AppColor.h"
#include "toolkit/widget/LabelRawordColor.h"
#include "toolkit/widget/QZProgressView.h"

namespace {

// The same green as the title colour #289b62 below: 0x28 is 40, 0x9b is 155 and 0x62 is 98. Change
// both together, or the bar and the title drift apart.
const QColor kTaskRunningGreen(40, 155, 98);
const QColor kTaskFailedRed(235, 59, 59);
const QString kTaskLockedHint = QStringLiteral("课件学习完成即可解锁通过方式");

// Counts come as doubles and read as plain numbers: 3 for 3.0, 2.5 for 2.5.
QString taskCountText(double value)
{
    return QString::number(value, 'g', 12);
}

struct TaskEnterTitle
{
    QString title;
    QString colour;
};

// Picks the title of the unlocked button, with its colour as a hex string. Passed and failed tasks
// get one title whatever their learning type; only a task in progress is split further. For a
// daily task today's two numbers are compared: 2 and 1 give the green title to carry on, 2 and 2
// the one for a finished day.
TaskEnterTitle enterTitleForState(const NewTaskModel &task)
{
    const QString green = QStringLiteral("#289b62");
    switch (task.pass_state) {
    case NewTaskModel::Passed: return {QStringLiteral("恭喜您，挑战完成!"), QStringLiteral("#010101")};
    case NewTaskModel::Failed: return {QStringLiteral("挑战失败，请重新开始"), QStringLiteral("#dd0101")};
    case NewTaskModel::InProgress:
        if (task.learning_type == 1 || task.learning_type == 2)
            return {QStringLiteral("继续挑战"), green};
        if (task.learning_type == NewTaskModel::Daily) {
            if (task.today_learn_num == task.today_finish_num)
                return {QStringLiteral("今日任务已完成"), QStringLiteral("#fdb32e")};
            return {QStringLiteral("今日任务未完成，点击继续挑战"), green};
        }
        return {QStringLiteral("开始挑战"), green};
    default: return {QStringLiteral("开始挑战"), green};
    }
}

} // namespace

CourseTaskDoingView2::CourseTaskDoingView2()
    : View(rectDesigned())
{
    setAutoresizingMask(View::FlexibleWidth);
    setBackgroundColor(Qt::white);
    // Frames are laid out for a width of 320: 15 on the left, 290 of content, 15 on the right. The
    // flexible width lets the parts stretch with the row.
    m_lblTaskProgressDesc = new Label(QRectF(15, 12, 290, 40));
    m_lblTaskProgressDesc->setAutoresizingMask(View::FlexibleWidth);
    m_lblTaskProgressDesc->setNumberOfLines(2);
    m_lblTaskProgressDesc->setFont(Font::systemFont(15));
    m_lblTaskProgressDesc->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));

    m_vProgress = new QZProgressView(QRectF(15, 60, 290, 16));
    m_vProgress->setAutoresizingMask(View::FlexibleWidth);
    m_vProgress->setBarColor(kTaskRunningGreen);
    m_vProgress->setFlat(true);
    m_vProgress->setAnimate(true);
    // The bar shows the counts in place of its own percentage.
    m_vProgress->setShowsText(false);
    // It takes the bar's own bounds and is added inside it, so the counts stay centred over the
    // bar when the width changes.
    m_lblProgressText = new Label(m_vProgress->bounds());
    m_lblProgressText->setAutoresizingMask(View::FlexibleWidth);
    m_lblProgressText->setTextAlignment(Qt::AlignCenter);
    m_lblProgressText->setFont(Font::systemFont(11));
    m_lblProgressText->setTextColor(AppColor::colorWithHexString(QStringLiteral("#333333")));
    m_vProgress->addSubview(m_lblProgressText);

    m_lblTaskRewardDesc = new Label(QRectF(15, 86, 290, 22));
    m_lblTaskRewardDesc->setAutoresizingMask(View::FlexibleWidth);
    m_lblTaskRewardDesc->setFont(Font::systemFont(14));
    m_lblTaskRewardDesc->setTextColor(AppColor::colorWithHexString(QStringLiteral("#666666")));

    m_btnEnter = new Button(QRectF(15, 124, 290, 44));
    m_btnEnter->setAutoresizingMask(View::FlexibleWidth);
    m_btnEnter->setBorderWidth(1);
    m_btnEnter->setBorderColor(AppColor::colorWithHexString(QStringLiteral("#dddddd")));
    m_btnEnter->setCornerRadius(4);
    m_btnEnter->setTitleColor(AppColor::colorWithHexString(QStringLiteral("#999999")), Control::Disabled);
    m_btnEnter->addTarget(this, Control::TouchUpInside, [this](Control *) { actionEnter(); });

    addSubview(m_lblTaskProgressDesc);
    addSubview(m_vProgress);
    addSubview(m_lblTaskRewardDesc);
    addSubview(m_btnEnter);
}

CourseTaskDoingView2::~CourseTaskDoingView2() = default;

void CourseTaskDoingView2::configWithNewTask(const NewTaskModel::Ptr &task)
{
    // Stored before the null test, so after a null task task() returns null while the labels and
    // the button keep what they last showed.
    m_task = task;
    if (!task)
        return;
    // A total of 0 gives 0 instead of a division by zero. With 3 done of 4 the bar goes to 0.75
    // and the text reads "3/4".
    const double ratio = task->total_learn_num == 0 ? 0 : task->finish_learn_num / task->total_learn_num;
    // Set on every call, or a view that once showed a failed task would keep the red bar for the
    // next one.
    m_vProgress->setBarColor(task->pass_state == NewTaskModel::Failed ? kTaskFailedRed : kTaskRunningGreen);
    m_vProgress->setProgress(ratio);
    const QString counts = QStringLiteral("%1/%2").arg(taskCountText(task->finish_learn_num), taskCountText(task->total_learn_num));
    m_vProgress->setTxtProgress(counts);
    m_lblProgressText->setText(counts);

    TaskEnterTitle normal = enterTitleForState(*task);
    QString disabledTitle;
    switch (task->pass_type) {
    case -1:
        configWithMockTask(task);
        disabledTitle = QStringLiteral("章节学习完成即可通过");
        break;
    case NewTaskModel::Learning:
        configWithAllreadTask(task);
        disabledTitle = kTaskLockedHint;
        break;
    case NewTaskModel::Practice:
        configWithPracticeTask(task);
        disabledTitle = kTaskLockedHint;
        break;
    case NewTaskModel::Use:
        configWithUseTask(task);
        disabledTitle = kTaskLockedHint;
        break;
    case NewTaskModel::Memory: disabledTitle = kTaskLockedHint; break;
    default:
        // A kind this row does not know: it can only be started.
        normal.title = QStringLiteral("开始挑战");
        break;
    }
    m_btnEnter->setTitle(normal.title);
    m_btnEnter->setTitle(disabledTitle, Control::Disabled);
    m_btnEnter->setTitleColor(AppColor::colorWithHexString(normal.colour));
    m_btnEnter->setAccessibilityLabel(m_btnEnter->currentTitle());
}

void CourseTaskDoingView2::setLocked(bool locked)
{
    m_btnEnter->setEnabled(!locked);
    // Locking swaps the title in force, so the spoken label is taken again after the switch.
    m_btnEnter->setAccessibilityLabel(m_btnEnter->currentTitle());
}

void CourseTaskDoingView2::actionEnter()
{
    // onEnter() returns a copy, so the block stays alive while it runs even if it stores a new
    // one. With no block stored the tap does nothing.
    if (const Block block = onEnter())
        block();
}

void CourseTaskDoingView2::configWithMockTask(const NewTaskModel::Ptr &task)
{
    m_lblTaskProgressDesc->setText(QStringLiteral("学习完一遍课件，即可通过"));
    showReward(task);
}

void CourseTaskDoingView2::configWithAllreadTask(const NewTaskModel::Ptr &task)
{
    describe(task, QStringLiteral("复习%1次课件即可通过此任务"), QStringLiteral("连续%1天，每天完成复习一次课件"));
    showReward(task);
}

void CourseTaskDoingView2::configWithPracticeTask(const NewTaskModel::Ptr &task)
{
    describe(task, QStringLiteral("完成%1次习题训练即可通过此任务"), QStringLiteral("连续%1天，每天完成一次习题训练"));
    showReward(task);
}

void CourseTaskDoingView2::configWithUseTask(const NewTaskModel::Ptr &task)
{
    describe(task, QStringLiteral("完成%1次情景训练即可通过此任务"), QStringLiteral("连续%1天，每天完成一次情景训练"));
    showReward(task);
}

// Only the pattern that fits the learning type is filled in. For a daily task with a total of 7.0,
// taskCountText() gives "7" and that replaces %1 in countsDays.
void CourseTaskDoingView2::describe(const NewTaskModel::Ptr &task, const QString &countsRuns, const QString &countsDays)
{
    if (task->learning_type == 1 || task->learning_type == 2)
        m_lblTaskProgressDesc->setText(countsRuns.arg(taskCountText(task->total_learn_num)));
    else if (task->learning_type == NewTaskModel::Daily)
        m_lblTaskProgressDesc->setText(countsDays.arg(taskCountText(task->total_learn_num)));
}

void CourseTaskDoingView2::showReward(const NewTaskModel::Ptr &task)
{
    m_lblTaskRewardDesc->setText(QStringLiteral("通过奖励：%1 金币 %2 经验").arg(task->reward_coin).arg(task->reward_exp));
    coloring();
}

void CourseTaskDoingView2::coloring()
{
    LabelRawordColor::enableRawordColor(m_lblTaskRewardDesc);
}
