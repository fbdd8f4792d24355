#pragma once

#include "core/model/BaseModel.h"

#include <QDateTime>

// One class row of the class lists. `training_status`: 1 sign-up not yet open, 2 sign-up
// open, 3 sign-up closed, 4 awaiting training, 5 in training, 6 ended, 7 cancelled.
// `apply_publish_time` is kept as text: it goes back verbatim as the open-class paging key.
class TrainingModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(TrainingModel)
    Q_PROPERTY(qint64 training_id MEMBER training_id)
    Q_PROPERTY(QString training_name MEMBER training_name)
    Q_PROPERTY(QString training_type_name MEMBER training_type_name)
    Q_PROPERTY(QString training_img_url MEMBER training_img_url)
    Q_PROPERTY(QDateTime begin_time MEMBER begin_time)
    Q_PROPERTY(QDateTime end_time MEMBER end_time)
    Q_PROPERTY(qint64 training_status MEMBER training_status)
    Q_PROPERTY(qint64 apply_count MEMBER apply_count)
    Q_PROPERTY(QString apply_student_name MEMBER apply_student_name)
    Q_PROPERTY(bool is_apply MEMBER is_apply)
    Q_PROPERTY(bool is_about_to MEMBER is_about_to)
    Q_PROPERTY(QString apply_publish_time MEMBER apply_publish_time)

public:
    qint64 training_id = 0;
    QString training_name;
    QString training_type_name;
    QString training_img_url;
    QDateTime begin_time;
    QDateTime end_time;
    qint64 training_status = 0;
    // A null count reads as 0.
    qint64 apply_count = 0;
    QString apply_student_name;
    bool is_apply = false;
    bool is_about_to = false;
    QString apply_publish_time;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
