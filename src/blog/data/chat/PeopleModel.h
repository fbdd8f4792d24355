#pragma once

#include "core/model/BaseModel.h"

// A person of the chat prototype's demo organisation; made in memory, never stored.
class PeopleModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(PeopleModel)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 age MEMBER age)
    Q_PROPERTY(bool isMan MEMBER isMan)

public:
    QString name;
    qint64 age = 0;
    bool isMan = false;
};
