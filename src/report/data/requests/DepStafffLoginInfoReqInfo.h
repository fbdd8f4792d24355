/*
 * The caller sets the department before start().
 */
#pragma once

#include "core/net/HttpGetRequest.h"

// The employees of one department with their latest login.
class DepStafffLoginInfoReqInfo : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(DepStafffLoginInfoReqInfo)

public:
    // Sent as it stands, so a forgotten assignment asks for department 0.
    qint64 departmentId = 0;

    QString requestPath() const override { return QStringLiteral("departmentTree/getDepartmentStaffVoWithLoginInfo"); }
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    // Sends the id as department_id, replacing the base class's parameters.
    QVariantMap makeParams() override;
};
