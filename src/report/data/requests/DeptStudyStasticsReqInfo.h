#pragma once

#include "core/net/HttpGetRequest.h"

#include <QDateTime>

// One month of the manager's department figures, the month sent as "yyyy-MM".
class DeptStudyStasticsReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(DeptStudyStasticsReqInfo)

public:
    QString data_time;

    QString requestPath() const override { return QStringLiteral("report/get/deptStudyStastics"); }
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
    // Writes the month of the date into data_time.
    void setQueryDate(const QDateTime &date);

protected:
    QVariantMap makeParams() override;
};
