#pragma once

#include "core/model/BaseModel.h"

// The answer of a sign-in: the slot's state after the request (1 signed in, 2 absent,
// 0 not signed in) and the service's message.
class TrainingSignResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(TrainingSignResInfo)
    Q_PROPERTY(qint64 signing_id MEMBER signing_id)
    Q_PROPERTY(qint64 signing_status MEMBER signing_status)
    Q_PROPERTY(QString signing_result_msg MEMBER signing_result_msg)

public:
    qint64 signing_id = 0;
    qint64 signing_status = 0;
    QString signing_result_msg;
};
