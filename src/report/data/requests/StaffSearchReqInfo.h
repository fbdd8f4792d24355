#pragma once

#include "core/net/HttpGetRequest.h"

// Employees whose name matches; an empty name is sent as it is.
class StaffSearchReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(StaffSearchReqInfo)

public:
    QString staffName;

    QString requestPath() const override { return QStringLiteral("departmentTree/searchStaffVo"); }
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
