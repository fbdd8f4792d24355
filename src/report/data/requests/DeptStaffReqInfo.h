/*
 * Takes one department id, set by the caller before start().
 */
#pragma once

#include "core/net/HttpGetRequest.h"

// The employees of one department.
class DeptStaffReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(DeptStaffReqInfo)

public:
    // Goes out unchecked, the default 0 included.
    qint64 departmentId = 0;

    QString requestPath() const override { return QStringLiteral("departmentTree/getDepartmentStaffVo"); }
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
