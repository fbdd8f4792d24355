/*
 * Declares the row object that carries a course from a list to its cell.
 */
#pragma once

#include "course/data/records/CourseModel.h"
#include "platform/ui/table/KWCellObject.h"

// A course row of the course lists.
class CourseCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseCellObj)

public:
    explicit CourseCellObj(const CourseModel::Ptr &course);
    ~CourseCellObj() override;

    static std::shared_ptr<CourseCellObj> objectWithCourse(const CourseModel::Ptr &course);

    // May be null; the cells check for it before filling themselves.
    CourseModel::Ptr course() const { return m_course; }
    QString courseTypeName() const { return m_courseTypeName; }
    // Also names the course's type.
    void setCourseTypeName(const QString &name);

private:
    // Shared, not copied: naming the type here changes the record for its other holders too.
    CourseModel::Ptr m_course;
    QString m_courseTypeName;
};
