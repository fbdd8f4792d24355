#pragma once

#include "core/model/BaseModel.h"

// The login answer: the session's ticket and the user's tenant.
class UserLoginResponseInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(UserLoginResponseInfo)
    Q_PROPERTY(QString ticket MEMBER ticket)
    Q_PROPERTY(QVariant tenantId MEMBER tenantId)

public:
    QString ticket;
    // A 64-bit number, or invalid when the answer has none.
    QVariant tenantId;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
