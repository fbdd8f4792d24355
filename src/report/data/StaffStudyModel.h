/*
 * A plain record filled from JSON: the properties expose the public members, and the key map in
 * the source file links them to the answer. A new field needs all three: member, Q_PROPERTY and
 * map entry.
 */
#pragma once

#include "core/model/BaseModel.h"

// One employee's course completion figures.
class StaffStudyModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(StaffStudyModel)
    Q_PROPERTY(qint64 id_ MEMBER id_)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(qint64 staffId MEMBER staffId)
    Q_PROPERTY(QString statisticsDate MEMBER statisticsDate)
    Q_PROPERTY(double needCount MEMBER needCount)
    Q_PROPERTY(double passCount MEMBER passCount)
    Q_PROPERTY(qint64 isDeleted MEMBER isDeleted)
    Q_PROPERTY(QString createTime MEMBER createTime)
    Q_PROPERTY(QString createby MEMBER createby)
    Q_PROPERTY(QString updateTime MEMBER updateTime)
    Q_PROPERTY(QString updateBy MEMBER updateBy)
    Q_PROPERTY(QString staffName MEMBER staffName)
    Q_PROPERTY(QString postName MEMBER postName)

public:
    qint64 id_ = 0;
    qint64 status = 0;
    qint64 staffId = 0;
    // Kept as the text received; this class sets no date transformer for it or for the two times
    // below.
    QString statisticsDate;
    // Courses the employee has to learn, and those passed.
    double needCount = 0;
    double passCount = 0;
    // A number and not a bool, as declared in the property.
    qint64 isDeleted = 0;
    QString createTime;
    QString createby;
    QString updateTime;
    QString updateBy;
    QString staffName;
    QString postName;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
};
