/*
 * Checks the wording of an older task's row and of the view for a task in progress, using records
 * built in memory. A row object joins a TaskModel to the cell, which writes its labels and then
 * follows the task's count until it is reused. The view takes a NewTaskModel and is configured
 * again after the record changes.
 */
#include "course/data/records/NewTaskModel.h"
#include "course/data/records/TaskModel.h"
#include "coursescreens/screens/CourseTaskCell.h"
#include "coursescreens/screens/CourseTaskCellObj.h"
#include "coursescreens/screens/CourseTaskDoingView.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

namespace {

TaskModel::Ptr earlierTask(bool passWay, qint64 count, qint64 total, const QVariant &coin, const QVariant &exp)
{
    auto task = TaskModel::create();
    task->is_pass_way = passWay;
    task->title = QStringLiteral("学习全部课件");
    task->total = total;
    // Set through a method where the others are plain fields: a change of the count is what a
    // shown row reacts to.
    task->setCount(count);
    task->reward_coin = coin;
    task->reward_exp = exp;
    return task;
}

} // namespace

TEST(EarlierTaskRow, ShowsCountsAndRewardsAndFollowsTheCount)
{
    CourseTaskCell cell;
    const auto task = earlierTask(true, 1, 3, 20, 10);
    CourseTaskCellObj row(KWCellClass::of<CourseTaskCell>(), task);
    EXPECT_TRUE(cell.shouldUpdateCellWithObject(&row));
    EXPECT_EQ(cell.lblTaskTypeName()->text(), QStringLiteral("通过方式"));
    EXPECT_EQ(cell.lblTaskName()->text(), QStringLiteral("学习全部课件 （ 1 / 3 ）"));
    EXPECT_EQ(cell.lblTaskRewards()->text(), task->rewardDesc());

    // The row follows the count past the total; without rewards a reached total is passed.
    task->reward_coin = 0;
    task->reward_exp = 0;
    // The rewards are cleared first because the labels are rewritten on this call. A count of 5
    // against a total of 3 is shown as 3 / 3.
    task->setCount(5);
    EXPECT_EQ(cell.lblTaskName()->text(), QStringLiteral("学习全部课件 （ 3 / 3 ）"));
    EXPECT_EQ(cell.lblTaskRewards()->text(), QStringLiteral("已通过"));

    // An extra reward reads differently and says when it was taken.
    const auto extra = earlierTask(false, 0, 2, 5, QVariant());
    extra->has_get = true;
    CourseTaskCellObj extraRow(KWCellClass::of<CourseTaskCell>(), extra);
    // Lets go of the first task. The later setCount(1) on it would otherwise write its texts over
    // the extra reward's row.
    cell.prepareForReuse();
    cell.shouldUpdateCellWithObject(&extraRow);
    EXPECT_EQ(cell.lblTaskTypeName()->text(), QStringLiteral("额外奖励"));
    EXPECT_EQ(cell.lblTaskName()->text(), QStringLiteral("学习全部课件（ 0 / 2 ）"));
    EXPECT_EQ(cell.lblTaskRewards()->text(), QStringLiteral("已领取"));
    task->setCount(1);
    EXPECT_EQ(cell.lblTaskTypeName()->text(), QStringLiteral("额外奖励")) << "a reused row no longer follows its old task";

    // A row whose task is not the older record leaves the row as it was.
    CourseTaskCellObj newer(NewTaskModel::create());
    // The answer is still true for a record of the newer type, although no label changes.
    EXPECT_TRUE(cell.shouldUpdateCellWithObject(&newer));
    EXPECT_EQ(cell.lblTaskRewards()->text(), QStringLiteral("已领取"));
}

TEST(EarlierTaskDoingView, CountLinesByLearningType)
{
    CourseTaskDoingView view;
    auto task = NewTaskModel::create();
    task->pass_type = NewTaskModel::Practice;
    // Type 3 counts days in a row: 2 of 5 done, with today's line shown and the two count lines
    // hidden.
    task->learning_type = 3;
    task->total_learn_num = 5;
    task->finish_learn_num = 2;
    task->today_learn_num = 1;
    task->today_finish_num = 1;
    view.configWithNewTask(task);
    EXPECT_EQ(view.lblTaskProgressDesc()->text(), QStringLiteral("连续5天，每天完成一次任务（您已经连续2天）"));
    EXPECT_TRUE(view.lblTaskDailyTip()->isHidden());
    EXPECT_TRUE(view.lblTaskCompletionDesc()->isHidden());
    EXPECT_FALSE(view.lblTaskTodayFinishDesc()->isHidden());

    task->learning_type = 1;
    // Type 1 counts rounds, and a total may be a fraction: 2.5 is printed as it is, while the 2
    // finished rounds stay whole. The hidden lines swap round compared with type 3.
    task->total_learn_num = 2.5;
    view.configWithNewTask(task);
    EXPECT_EQ(view.lblTaskProgressDesc()->text(), QStringLiteral("完成2.5遍习题练习"));
    EXPECT_EQ(view.lblTaskDailyTip()->text(), QStringLiteral("需完成 2.5 遍习题练习"));
    EXPECT_EQ(view.lblTaskCompletionDesc()->text(), QStringLiteral("已完成 2 遍"));
    EXPECT_TRUE(view.lblTaskTodayFinishDesc()->isHidden());
}
