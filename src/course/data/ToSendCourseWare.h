#pragma once

#include "core/model/BaseModel.h"

// A read report waiting to be delivered. Entries queued after a failed send carry level and
// type 0; screens that queue a report themselves give those of the course's pass-way task.
class ToSendCourseWare : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(ToSendCourseWare)
    Q_PROPERTY(QVariant courseId MEMBER courseId)
    Q_PROPERTY(QString nodeId MEMBER nodeId)
    Q_PROPERTY(quint64 passLevel MEMBER passLevel)
    Q_PROPERTY(qint64 passType MEMBER passType)

public:
    QVariant courseId;
    QString nodeId;
    quint64 passLevel = 0;
    qint64 passType = 0;
};
