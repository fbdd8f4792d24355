#pragma once

#include "core/model/BaseModel.h"

// One question a user follows.
class FollowQuestionModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(FollowQuestionModel)
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(qint64 question_id MEMBER question_id)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(qint64 answer_cnt MEMBER answer_cnt)
    Q_PROPERTY(qint64 follow_cnt MEMBER follow_cnt)

public:
    // The follow entry's id; its decimal text is the key of the next page.
    qint64 id = 0;
    // 0 when the question is gone (the service sends nothing usable then).
    qint64 question_id = 0;
    QString content;
    qint64 answer_cnt = 0;
    qint64 follow_cnt = 0;
};
