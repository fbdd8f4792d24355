/*
 * Ties a course to CourseCell2, the cell class that shows it, and passes a type name set on the
 * row on to the course.
 */
#include "coursescreens/screens/CourseCellObj.h"

#include "coursescreens/screens/CourseCell2.h"

CourseCellObj::CourseCellObj(const CourseModel::Ptr &course)
    : KWCellObject(KWCellClass::of<CourseCell2>())
    , m_course(course)
{
}

CourseCellObj::~CourseCellObj() = default;

std::shared_ptr<CourseCellObj> CourseCellObj::objectWithCourse(const CourseModel::Ptr &course)
{
    return std::make_shared<CourseCellObj>(course);
}

void CourseCellObj::setCourseTypeName(const QString &name)
{
    m_courseTypeName = name;
    // A row may have no course.
    if (m_course)
        m_course->course_type_name = name;
}
