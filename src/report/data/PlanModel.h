#pragma once

#include "core/model/BaseModel.h"
#include "course/data/records/CourseModel.h"

#include <QDateTime>
#include <QString>

// A learning plan: a reminder to study one course at a set minute. Made on the device by the
// user (type 2) or pushed by the training service (type 1); status 1 means deleted. Two plans
// are the same plan when their identifiers are equal, whichever side made the record.
class PlanModel : public BaseModel
{
    Q_GADGET
    LUMORA_MODEL(PlanModel)
    Q_PROPERTY(QString identifier MEMBER identifier)
    Q_PROPERTY(qint64 type MEMBER type)
    Q_PROPERTY(QString planTitle MEMBER planTitle)
    Q_PROPERTY(QString courseId READ courseId WRITE setCourseId)
    Q_PROPERTY(QString courseName READ courseName WRITE setCourseName)
    Q_PROPERTY(CourseModel::Ptr course MEMBER course)
    Q_PROPERTY(QDateTime fireDate MEMBER fireDate)
    Q_PROPERTY(qint64 status MEMBER status)
    Q_PROPERTY(bool isSynWithServer MEMBER isSynWithServer)

public:
    enum Type : qint64 { Pushed = 1, Personal = 2 };
    enum Status : qint64 { Active = 0, Deleted = 1 };

    // A fresh upper-case UUID and an empty course.
    PlanModel();
    PlanModel(const PlanModel &other);
    PlanModel &operator=(const PlanModel &other);
    ~PlanModel() override;

    QString identifier;
    qint64 type = 0;
    QString planTitle;
    CourseModel::Ptr course;
    QDateTime fireDate;
    qint64 status = Active;
    bool isSynWithServer = false;

    QString courseId() const { return m_courseId; }
    // Also the embedded course's `course_id`, as an integer.
    void setCourseId(const QString &courseId);
    QString courseName() const { return m_courseName; }
    // Also the embedded course's `course_name`.
    void setCourseName(const QString &courseName);

    // The same plan: equal identifiers.
    bool isEqual(const PlanModel *other) const { return other && other->identifier == identifier; }
    // The decimal text of the embedded course's id; empty without one.
    QString courseIdText() const;
    // A copy with a course of its own, so that editing the copy leaves this record alone.
    std::shared_ptr<PlanModel> deepCopy() const;

    JSONKeyPathMap JSONKeyPathsByPropertyKey() const override;
    ValueTransformer JSONTransformerForKey(const QString &key) const override;

    // The wire's minute: "yyyy-MM-dd HH:mm" in the device's time zone; read as a UTC moment.
    static QString formatMinute(const QDateTime &date);
    static QDateTime parseMinute(const QString &text);
    // The date cut to its minute in the device's time zone, as a UTC moment.
    static QDateTime minuteOf(const QDateTime &date);

private:
    QString m_courseId;
    QString m_courseName;
};
