#pragma once

#include "core/model/BaseModel.h"

// What an exchange answers: `rsp_code` 0 when it was made, any other value with the
// server's message when it was refused, and the pieces left.
class ExchangeResInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(ExchangeResInfo)
    Q_PROPERTY(qint64 rsp_code MEMBER rsp_code)
    Q_PROPERTY(QString msg MEMBER msg)
    Q_PROPERTY(qint64 inventory MEMBER inventory)

public:
    qint64 rsp_code = 0;
    QString msg;
    qint64 inventory = 0;
};
