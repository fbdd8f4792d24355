#pragma once

#include "core/net/HttpGetRequest.h"

// A further page of the @me notices, after the last held notice.
class MoreAtMeMessageListReqInfo : public ListReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(MoreAtMeMessageListReqInfo)

public:
    qint64 lastItemId = 0;

    QString requestPath() const override { return QStringLiteral("microblog/notices/at/list"); }
    const ModelClass *responseInfoClass() const override;

protected:
    QVariantMap makeParams() override;
};
