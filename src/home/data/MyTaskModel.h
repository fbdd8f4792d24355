#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>

// One row of the user's learning arrangement, as the home tab shows it: a learning task
// (type 1), an exam (2) or a training class (3). The exam centre's task list reads its exam
// fields; the class lists fill the item fields in code. `action_type` tells what the row's
// button does: 1 challenge or take the exam, 2 grab coins, 3 details, 4 ranking, 5 members.
class MyTaskModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(MyTaskModel)
    Q_PROPERTY(QVariant exam_id MEMBER exam_id)
    Q_PROPERTY(QString exam_name MEMBER exam_name)
    Q_PROPERTY(QString time_begin MEMBER time_begin)
    Q_PROPERTY(QString time_end MEMBER time_end)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(QString item_id MEMBER item_id)
    Q_PROPERTY(QString item_name MEMBER item_name)
    Q_PROPERTY(QString item_type_name MEMBER item_type_name)
    Q_PROPERTY(QString item_img MEMBER item_img)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(QDateTime start_time MEMBER start_time)
    Q_PROPERTY(QDateTime end_time MEMBER end_time)
    Q_PROPERTY(qint64 action_type MEMBER action_type)
    Q_PROPERTY(QString guid MEMBER guid)

public:
    QVariant exam_id;
    QString exam_name;
    QString time_begin;
    QString time_end;
    qint64 status = 0;
    QString item_id;
    QString item_name;
    QString item_type_name;
    QString item_img;
    qint64 type = 1;
    QDateTime start_time;
    QDateTime end_time;
    qint64 action_type = 0;
    QString guid;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
