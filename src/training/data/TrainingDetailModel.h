/*
 * Holds the detail answer of one class as typed fields, with its participants and sign-ins as
 * nested models. The fields are filled through the properties' names, and the dates pass through
 * the transformer that JSONTransformerForKey returns for their key.
 */
#pragma once

#include "training/data/StudentModel.h"
#include "training/data/TrainingSignModel.h"

#include <QDateTime>

// One class in full, as its detail page shows it. `assign_type` 0: the class was assigned to
// the user; any other value: it is joined by signing up. Null or missing counts read as 0.
class TrainingDetailModel : public BaseModel
{
    // Each property is bound to its field by MEMBER, so a new field also needs a property line
    // here before the meta-object can see it.
    Q_GADGET
    LUMORA_MODEL(TrainingDetailModel)
    Q_PROPERTY(qint64 training_id MEMBER training_id)
    Q_PROPERTY(QString training_name MEMBER training_name)
    Q_PROPERTY(QString training_img_url MEMBER training_img_url)
    Q_PROPERTY(qint64 student_count MEMBER student_count)
    Q_PROPERTY(qint64 apply_count MEMBER apply_count)
    Q_PROPERTY(QDateTime begin_apply_time MEMBER begin_apply_time)
    Q_PROPERTY(QDateTime end_apply_time MEMBER end_apply_time)
    Q_PROPERTY(QDateTime begin_training_time MEMBER begin_training_time)
    Q_PROPERTY(QDateTime end_training_time MEMBER end_training_time)
    Q_PROPERTY(QString address MEMBER address)
    Q_PROPERTY(QString remark MEMBER remark)
    Q_PROPERTY(QString principal MEMBER principal)
    Q_PROPERTY(QString principal_phone MEMBER principal_phone)
    Q_PROPERTY(qint64 training_status MEMBER training_status)
    Q_PROPERTY(qint64 assign_type MEMBER assign_type)
    Q_PROPERTY(bool is_apply MEMBER is_apply)
    Q_PROPERTY(bool is_apply_end MEMBER is_apply_end)
    Q_PROPERTY(bool is_allow_comment MEMBER is_allow_comment)
    Q_PROPERTY(bool is_about_to MEMBER is_about_to)
    Q_PROPERTY(bool has_sign_point MEMBER has_sign_point)
    Q_PROPERTY(QList<StudentModel::Ptr> apply_students MEMBER apply_students)
    Q_PROPERTY(QList<TrainingSignModel::Ptr> signings MEMBER signings)

public:
    // A number here and in TrainingManager's sign-in calls, while its detail and sign-up calls
    // take the id as text.
    qint64 training_id = 0;
    QString training_name;
    QString training_img_url;
    qint64 student_count = 0;
    qint64 apply_count = 0;
    // The four dates stay invalid when their text lacks the seconds, so check isValid() before
    // comparing or showing them.
    QDateTime begin_apply_time;
    QDateTime end_apply_time;
    QDateTime begin_training_time;
    QDateTime end_training_time;
    QString address;
    QString remark;
    QString principal;
    QString principal_phone;
    qint64 training_status = 0;
    // With the default of 0, a detail that lacks this value reads as an assigned class.
    qint64 assign_type = 0;
    bool is_apply = false;
    bool is_apply_end = false;
    bool is_allow_comment = false;
    bool is_about_to = false;
    bool has_sign_point = false;
    // Their apply_time stays text, unlike the dates of the class itself.
    QList<StudentModel::Ptr> apply_students;
    QList<TrainingSignModel::Ptr> signings;

    ValueTransformer JSONTransformerForKey(const QString &key) const override;
};
