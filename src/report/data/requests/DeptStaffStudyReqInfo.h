#pragma once

#include "core/net/HttpGetRequest.h"

// One page of a department's course completion by employee. The cursor is the number of rows
// already loaded, not a record id.
class DeptStaffStudyReqInfo : public ListReqInfo
{
    Q_GADGET
    LUMORA_REQUEST(DeptStaffStudyReqInfo)

public:
    qint64 departmentId = 0;
    qint64 lastItemId = 0;

    QString requestPath() const override { return QStringLiteral("departmentTree/getDepartmentStaffCourseStatisticsVo"); }
    const ModelClass *responseInfoClass() const override;
    HttpManager *httpManager() const override;

protected:
    QVariantMap makeParams() override;
};
