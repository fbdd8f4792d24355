#pragma once

#include "core/model/BaseModel.h"

// A colleague mentioned in a text, as the microblog's receivers are.
class TestReceiver : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(TestReceiver)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(qint64 userId MEMBER userId)

public:
    QString userName;
    qint64 userId = 0;

    static Ptr named(const QString &name)
    {
        auto receiver = create();
        receiver->userName = name;
        return receiver;
    }
};
