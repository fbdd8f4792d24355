/*
 * Gives a course record its shared state and its task data. Records with the same id reach one
 * CourseShareDataModel through a registry keyed by that id, so a change made through one is seen
 * by the others. The tasks are built on first request and kept in the record.
 */
#include "course/data/records/CourseModel.h"

#include "course/data/CourseIds.h"
#include "course/data/records/LearningTaskModel.h"
#include "course/data/records/MemoryTaskModel.h"
#include "course/data/records/PracticeTaskModel.h"

LUMORA_REGISTER_MODEL(CourseModel)

bool CourseModel::isEqual(const CourseModel *other) const
{
    // The name decides, not the id. Two null names do not match, while two empty names that are
    // not null do.
    return other && !course_name.isNull() && !other->course_name.isNull() && course_name == other->course_name;
}

bool CourseModel::is_favor() const
{
    // The shared flag takes precedence; the record's own flag counts when no shared entry exists.
    if (const CourseShareDataModel::Ptr shared = shareData())
        return shared->is_favor;
    return m_is_favor;
}

CourseShareDataModel::Ptr CourseModel::shareData() const
{
    const QString key = CourseIds::key(course_id);
    if (key.isEmpty())
        return nullptr;
    // A plain lookup that adds nothing to the registry; createShareData() is what makes an entry.
    return CourseShareDataModel::shareCoursesInfo().value(key);
}

CourseShareDataModel::Ptr CourseModel::createShareData() const
{
    const QString key = CourseIds::key(course_id);
    // A course without an id has no entry to share: its state belongs to this record alone.
    if (key.isEmpty())
        return std::make_shared<CourseShareDataModel>();
    auto &registry = CourseShareDataModel::shareCoursesInfo();
    // `slot` is a reference into the registry, so assigning to it stores the new entry for later
    // lookups.
    CourseShareDataModel::Ptr &slot = registry[key];
    if (!slot)
        slot = std::make_shared<CourseShareDataModel>();
    return slot;
}

NewTaskModel::Ptr CourseModel::pass_way() const
{
    if (!m_pass_way) {
        auto task = PracticeTaskModel::create();
        task->learning_type = 2;
        task->total_learn_num = 3;
        task->finish_learn_num = 1;
        task->today_learn_num = 1;
        task->today_finish_num = 1;
        // `status` is read when the task is built, and a value that is not an integer counts as 0.
        // The kept task does not follow later changes of `status`.
        task->pass_state = CourseIds::integerValue(status).value_or(0) == kPassedStatus ? NewTaskModel::Passed
                                                                                         : NewTaskModel::InProgress;
        m_pass_way = task;
    }
    return m_pass_way;
}

QList<NewTaskModel::Ptr> CourseModel::challenge_list() const
{
    // An empty list counts as not built yet, so the caller gets these two tasks instead of an
    // empty answer.
    if (m_challenge_list.isEmpty()) {
        auto learning = LearningTaskModel::create();
        learning->pass_state = NewTaskModel::Passed;
        learning->reward_exp = 100;
        learning->reward_coin = 200;
        auto memory = MemoryTaskModel::create();
        memory->pass_state = NewTaskModel::NotStarted;
        memory->reward_exp = 100;
        memory->reward_coin = 200;
        m_challenge_list = {learning, memory};
    }
    return m_challenge_list;
}

QString CourseModel::rewardDesc() const
{
    const NewTaskModel::Ptr task = pass_way();
    QStringList parts;
    // Zero amounts are left out: 200 coins and 100 experience give "200 金币,100 经验", and two zeros
    // give empty text.
    if (task->reward_coin != 0)
        parts.append(QStringLiteral("%1 金币").arg(task->reward_coin));
    if (task->reward_exp != 0)
        parts.append(QStringLiteral("%1 经验").arg(task->reward_exp));
    return parts.join(QLatin1Char(','));
}
