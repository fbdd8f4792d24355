#pragma once

#include "core/net/HttpGetRequest.h"

// The advertisements of one kind ("type" 1: start-up, 3: home banner), never from the cache.
// The start-up kind goes through a copy of the account manager that gives up after 1.5 s, so
// that a slow network never holds the user at the start-up screen and no other request gets
// the short time-out.
class AdReqInfo final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(AdReqInfo)
    Q_PROPERTY(qint64 type MEMBER type)

public:
    static constexpr qint64 kStartupType = 1;
    static constexpr qint64 kHomeType = 3;
    static constexpr double kStartupTimeout = 1.5;

    qint64 type = 0;

    AdReqInfo();
    QString requestPath() const override { return QStringLiteral("advertisement/get"); }
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
