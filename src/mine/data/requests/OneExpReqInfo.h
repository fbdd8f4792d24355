#pragma once

#include "mine/data/requests/CircleGetRequest.h"

// Collects one entry of the user's experience waiting in the welfare pool; it changes what
// the pool keeps, so it never answers from the cache.
class OneExpReqInfo final : public CircleGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(OneExpReqInfo)
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString untakeId MEMBER untakeId)

public:
    QString userId;
    QString untakeId;

    OneExpReqInfo();
    QString requestPath() const override { return QStringLiteral("welfarePool/takeoneExp"); }
    const ModelClass *responseInfoClass() const override;
};
