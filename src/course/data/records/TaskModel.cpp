/*
 * Tracks progress towards a task's total, marks the reward as taken and words the reward text.
 * Count changes go through setCount(), which updates the state before telling the observers.
 */
#include "course/data/records/TaskModel.h"

#include "platform/VariantKind.h"

LUMORA_REGISTER_MODEL(TaskModel)

namespace {

bool present(const QVariant &value)
{
    return value.isValid() && !VariantKind::isNullMarker(value);
}

} // namespace

void TaskModel::setCount(qint64 count)
{
    m_count = count;
    // A total of 0 never marks the reward; an exam task with total 3 is marked at count 3.
    // Lowering the count later does not clear `has_get`.
    if (total >= 1 && m_count >= total
        && (task_type.compare(task_type_exam_reward, Qt::CaseInsensitive) == 0
            || task_type.compare(task_type_practice_reward, Qt::CaseInsensitive) == 0))
        has_get = true;
    // Posted last, so observers already see the new `has_get`.
    m_changeNotice.post(QStringLiteral("count"));
}

bool TaskModel::isExam() const
{
    return !task_type.isNull() && task_type.compare(task_type_exam_reward, Qt::CaseInsensitive) == 0;
}

bool TaskModel::isPractise() const
{
    return task_type == task_type_practice_reward;
}

bool TaskModel::isChapterAllRead() const
{
    return task_type == task_type_all_read_reward;
}

bool TaskModel::ifNotReward() const
{
    return !present(reward_coin) && !present(reward_exp);
}

QString TaskModel::rewardDesc() const
{
    QString text;
    // A reward of 0 is left out of the text, although ifNotReward() counts it as present.
    if (present(reward_exp) && reward_exp.toDouble() != 0)
        text += QStringLiteral(" %1 经验").arg(reward_exp.toString());
    if (present(reward_coin) && reward_coin.toDouble() != 0)
        text += QStringLiteral(" %1 金币").arg(reward_coin.toString());
    return text.isEmpty() ? QString() : QStringLiteral("奖励") + text;
}
