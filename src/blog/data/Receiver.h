#pragma once

#include "core/model/BaseModel.h"

// A colleague mentioned with "@" in a post or a comment; the text holds "@" and the name.
class Receiver : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(Receiver)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(qint64 userId MEMBER userId)

public:
    QString userName;
    qint64 userId = 0;

    static Ptr make(qint64 userId, const QString &userName);
};
