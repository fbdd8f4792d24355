#pragma once

#include "core/model/BaseModel.h"
#include "course/data/records/RecordChangeNotice.h"

// A pass-way task or advanced challenge of a course. The JSON reader builds the subclass of
// the task's kind (`pass_type`); a task of no known kind is a learning task.
class NewTaskModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(NewTaskModel)
    Q_PROPERTY(quint64 learning_type MEMBER learning_type)
    Q_PROPERTY(qint64 pass_type MEMBER pass_type)
    Q_PROPERTY(quint64 pass_state MEMBER pass_state)
    Q_PROPERTY(quint64 pass_level MEMBER pass_level)
    Q_PROPERTY(qint64 reward_coin MEMBER reward_coin)
    Q_PROPERTY(qint64 reward_exp MEMBER reward_exp)
    Q_PROPERTY(double total_learn_num MEMBER total_learn_num)
    Q_PROPERTY(double finish_learn_num MEMBER finish_learn_num)
    Q_PROPERTY(double today_learn_num MEMBER today_learn_num)
    Q_PROPERTY(double today_finish_num MEMBER today_finish_num)
    Q_PROPERTY(qint64 last_finish_time MEMBER last_finish_time)

public:
    enum PassType : qint64 { Learning = 1, Practice = 4, Use = 5, Memory = 6 };
    enum PassState : quint64 { NotStarted = 0, InProgress = 1, Passed = 2, Failed = 4 };
    // How completions count; 3 is one completion a day on `total_learn_num` days in a row.
    enum LearningType : quint64 { Daily = 3 };

    quint64 learning_type = 0;
    qint64 pass_type = 0;
    quint64 pass_state = NotStarted;
    quint64 pass_level = 0;
    qint64 reward_coin = 0;
    qint64 reward_exp = 0;
    double total_learn_num = 0;
    double finish_learn_num = 0;
    double today_learn_num = 0;
    double today_finish_num = 0;
    qint64 last_finish_time = 0;

    const ModelClass *classForParsingJSONDictionary(const QJsonObject &json) const override;

    bool isPassed() const { return pass_state == Passed; }
    bool ifNotReward() const { return reward_coin == 0 && reward_exp == 0; }
    // "200 金币100 经验": the coin part directly followed by the experience part.
    QString rewardDesc() const;
    // A task of no kind with every field 0.
    static Ptr PassType_Allread_Task();
    // Counts one completion; whether the task is passed now. Only learning and practice
    // tasks count; the others answer NO.
    virtual bool ifFinishAfterAdvance();

    // Told the name of a field that code changed in place (`to_begin`, `to_expire`,
    // `pass_state`); the rows showing the task follow it.
    RecordChangeNotice &changeNotice() const { return m_changeNotice; }

protected:
    mutable RecordChangeNotice m_changeNotice;

    // Steps shared by learning and practice tasks once a run through is complete.
    bool countFinishedRun();
};
