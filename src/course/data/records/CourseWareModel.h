#pragma once

#include "core/model/BaseModel.h"

// One node of a chapter: the courseware a learner studies. `status` is worked out locally
// by the course's unlock rule.
class CourseWareModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(CourseWareModel)
    Q_PROPERTY(QString courseware_url MEMBER courseware_url)
    Q_PROPERTY(QString node_id MEMBER node_id)
    Q_PROPERTY(QString node_name MEMBER node_name)
    Q_PROPERTY(QVariant courseware_id MEMBER courseware_id)
    Q_PROPERTY(QString courseware_name MEMBER courseware_name)
    Q_PROPERTY(QString exercise_data_url MEMBER exercise_data_url)
    Q_PROPERTY(qint64 courseware_type MEMBER courseware_type)
    Q_PROPERTY(QString courseware_size MEMBER courseware_size)
    Q_PROPERTY(QString courseware_duration MEMBER courseware_duration)
    Q_PROPERTY(bool has_read MEMBER has_read)
    Q_PROPERTY(quint64 status MEMBER status)
    Q_PROPERTY(QString courseware_zip_name MEMBER courseware_zip_name)

public:
    enum Type : qint64 { Video = 1, Pdf = 2, Practice = 3, Audio = 4, Picture = 5 };
    enum Status : quint64 { Locked = 0, Open = 1, Read = 2 };

    QString courseware_url;
    QString node_id;
    QString node_name;
    QVariant courseware_id;
    QString courseware_name;
    QString exercise_data_url;
    qint64 courseware_type = 0;
    QString courseware_size;
    QString courseware_duration;
    bool has_read = false;
    quint64 status = Locked;
    QString courseware_zip_name;

    // Same node: both node ids present and equal. A courseware without one equals nothing.
    bool isEqual(const CourseWareModel *other) const;
};
