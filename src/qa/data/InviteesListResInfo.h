#pragma once

#include "coursescreens/data/QuestionInviteModel.h"

// One page of a question's invitees and how many there are in all.
class InviteesListResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(InviteesListResInfo)
    Q_PROPERTY(qint64 invited_cnt MEMBER invited_cnt)
    Q_PROPERTY(QList<QuestionInviteModel::Ptr> question_invitee_vos MEMBER question_invitee_vos)

public:
    qint64 invited_cnt = 0;
    QList<QuestionInviteModel::Ptr> question_invitee_vos;
};
