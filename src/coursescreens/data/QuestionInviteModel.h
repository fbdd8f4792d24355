#pragma once

#include "core/model/BaseModel.h"

// A colleague invited to answer a question.
class QuestionInviteModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(QuestionInviteModel)
    Q_PROPERTY(qint64 id MEMBER id)
    Q_PROPERTY(qint64 invitee_id MEMBER invitee_id)
    Q_PROPERTY(QString invitee_name MEMBER invitee_name)
    Q_PROPERTY(QString department_name MEMBER department_name)
    Q_PROPERTY(QString header_url MEMBER header_url)

public:
    // The invitation's own id: the paging key of the invitee list.
    qint64 id = 0;
    qint64 invitee_id = 0;
    QString invitee_name;
    QString department_name;
    QString header_url;
};
