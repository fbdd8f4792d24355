#pragma once

#include "core/model/BaseModel.h"

// One question a user asked, as the user's question list shows it.
class PersonalQuestionModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(PersonalQuestionModel)
    Q_PROPERTY(QString question_id MEMBER question_id)
    Q_PROPERTY(QString question_content MEMBER question_content)
    Q_PROPERTY(qint64 view_cnt MEMBER view_cnt)
    Q_PROPERTY(qint64 answer_cnt MEMBER answer_cnt)

public:
    // Also the key of the next page.
    QString question_id;
    QString question_content;
    qint64 view_cnt = 0;
    qint64 answer_cnt = 0;
};
