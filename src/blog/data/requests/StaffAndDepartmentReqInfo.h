/*
 * Exposes department_id as a Q_PROPERTY and overrides no makeParams(), unlike the requests that
 * build their parameter map by hand; the id starts at 0.
 */
#pragma once

#include "core/net/HttpGetRequest.h"

// The staff and sub-departments of one department.
class StaffAndDepartmentReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(StaffAndDepartmentReqInfo)
    Q_PROPERTY(qint64 department_id MEMBER department_id)

public:
    qint64 department_id = 0;

    QString requestPath() const override { return QStringLiteral("staff/listStaffAndDepartment"); }
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;
};
