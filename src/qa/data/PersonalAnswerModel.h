#pragma once

#include "core/model/BaseModel.h"

// One answer a user wrote, or one of the new answers a message gathers.
class PersonalAnswerModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(PersonalAnswerModel)
    Q_PROPERTY(QString itemID MEMBER itemID)
    Q_PROPERTY(QString answer_id MEMBER answer_id)
    Q_PROPERTY(QString answer_content MEMBER answer_content)
    Q_PROPERTY(QString question_id MEMBER question_id)
    Q_PROPERTY(QString question_content MEMBER question_content)
    Q_PROPERTY(QString staff_id MEMBER staff_id)
    Q_PROPERTY(QString staff_name MEMBER staff_name)
    Q_PROPERTY(QString account_id MEMBER account_id)
    Q_PROPERTY(qint64 like_cnt MEMBER like_cnt)

public:
    // The entry's own id (JSON "id"): the key of a message's next page of answers.
    QString itemID;
    // The key of the next page of a user's answers.
    QString answer_id;
    QString answer_content;
    // Empty when the question is gone.
    QString question_id;
    QString question_content;
    QString staff_id;
    QString staff_name;
    QString account_id;
    qint64 like_cnt = 0;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
