#pragma once

#include "core/model/BaseModel.h"

// One row of the user's exam-task list, as the home tab shows it.
class MyTaskModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(MyTaskModel)
    Q_PROPERTY(QVariant exam_id MEMBER exam_id)
    Q_PROPERTY(QString exam_name MEMBER exam_name)
    Q_PROPERTY(QString time_begin MEMBER time_begin)
    Q_PROPERTY(QString time_end MEMBER time_end)
    Q_PROPERTY(qint64 status MEMBER status)

public:
    QVariant exam_id;
    QString exam_name;
    QString time_begin;
    QString time_end;
    qint64 status = 0;
};
