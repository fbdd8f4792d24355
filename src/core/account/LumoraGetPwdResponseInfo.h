#pragma once

#include "core/model/BaseModel.h"

// The answer of the password retrieval: `result` 0 means the password was sent.
class LumoraGetPwdResponseInfo : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(LumoraGetPwdResponseInfo)
    Q_PROPERTY(qint64 result MEMBER result)
    Q_PROPERTY(QString msg MEMBER msg)

public:
    // An answer without a usable result must never read as "sent".
    static constexpr qint64 kNoResult = -1;

    qint64 result = kNoResult;
    QString msg;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
