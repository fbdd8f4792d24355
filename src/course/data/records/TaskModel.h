#pragma once

#include "core/model/BaseModel.h"
#include "course/data/records/RecordChangeNotice.h"

// Reward kinds of the older per-course task.
inline const QString task_type_all_read_reward = QStringLiteral("all_read_reward");
inline const QString task_type_practice_reward = QStringLiteral("practice_reward");
inline const QString task_type_exam_reward = QStringLiteral("exam_reward");

// The older per-course task with its reward. The rewards are numbers that may be absent:
// an absent reward differs from a reward of 0.
class TaskModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(TaskModel)
    Q_PROPERTY(bool is_pass_way MEMBER is_pass_way)
    Q_PROPERTY(QString task_type MEMBER task_type)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 total MEMBER total)
    Q_PROPERTY(qint64 count READ count WRITE setCount)
    Q_PROPERTY(bool has_get MEMBER has_get)
    Q_PROPERTY(QVariant reward_coin MEMBER reward_coin)
    Q_PROPERTY(QVariant reward_exp MEMBER reward_exp)
    Q_PROPERTY(QVariant evaluation_coin MEMBER evaluation_coin)
    Q_PROPERTY(QVariant evaluation_empiric MEMBER evaluation_empiric)

public:
    bool is_pass_way = false;
    QString task_type;
    QString title;
    qint64 total = 0;
    bool has_get = false;
    QVariant reward_coin;
    QVariant reward_exp;
    QVariant evaluation_coin;
    QVariant evaluation_empiric;

    qint64 count() const { return m_count; }
    // An exam or practice task whose count reaches its total has its reward taken.
    void setCount(qint64 count);
    // Told "count" after every change of the count.
    RecordChangeNotice &changeNotice() const { return m_changeNotice; }

    bool ifConditionSatisfied() const { return m_count >= total; }
    bool isExam() const;
    bool isPractise() const;
    bool isChapterAllRead() const;
    bool ifNotReward() const;
    // "奖励 100 经验 200 金币", or nothing.
    QString rewardDesc() const;

private:
    qint64 m_count = 0;
    mutable RecordChangeNotice m_changeNotice;
};
