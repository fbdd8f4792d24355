#pragma once

#include "qa/data/PersonalAnswerModel.h"

// A page of the new answers one message gathers, with how many there are.
class MessageAnswersModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(MessageAnswersModel)
    Q_PROPERTY(QString cnt MEMBER cnt)
    Q_PROPERTY(QList<PersonalAnswerModel::Ptr> answer_vo_list MEMBER answer_vo_list)

public:
    QString cnt;
    QList<PersonalAnswerModel::Ptr> answer_vo_list;
};
