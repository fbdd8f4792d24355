#pragma once

#include "mine/data/requests/CircleGetRequest.h"

// The user's experience waiting in the welfare pool.
class ExpListReqInfo final : public CircleGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(ExpListReqInfo)
    Q_PROPERTY(QString userId MEMBER userId)

public:
    QString userId;

    QString requestPath() const override { return QStringLiteral("welfarPool/untakeExp"); }
    const ModelClass *responseInfoClass() const override;
};
