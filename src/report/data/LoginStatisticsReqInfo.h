#pragma once

#include "core/net/HttpGetRequest.h"
#include "report/data/LoginStatisticsItem.h"

#include <QJsonArray>

// Sends the stored online time of one or more days; the body is a JSON array.
class LoginStatisticsReqInfo : public HttpPostRequest
{
    Q_GADGET
    LUMORA_REQUEST(LoginStatisticsReqInfo)

public:
    void setStatistics(const QList<LoginStatisticsItem::Ptr> &items);
    const QJsonArray &statistics() const { return m_statistics; }

    QString requestPath() const override { return QStringLiteral("statistics/loginStatistics/add"); }
    const ModelClass *responseInfoClass() const override { return nullptr; }
    HttpManager *httpManager() const override;

protected:
    QJsonValue jsonBody() override { return m_statistics; }

private:
    QJsonArray m_statistics;
};
