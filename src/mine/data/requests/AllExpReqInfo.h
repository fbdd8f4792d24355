#pragma once

#include "mine/data/requests/CircleGetRequest.h"

// Collects all of the user's experience waiting in the welfare pool; it changes what the
// pool keeps, so it never answers from the cache.
class AllExpReqInfo final : public CircleGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(AllExpReqInfo)
    Q_PROPERTY(QString userId MEMBER userId)

public:
    QString userId;

    AllExpReqInfo();
    QString requestPath() const override { return QStringLiteral("welfarePool/getAllExp"); }
    const ModelClass *responseInfoClass() const override;
};
