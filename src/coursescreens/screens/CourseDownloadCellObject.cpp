/*
 * Takes the row's title from the course name once, at construction; a null course gives an empty
 * title.
 */
#include "coursescreens/screens/CourseDownloadCellObject.h"

#include "coursescreens/screens/CourseDownloadCell.h"

CourseDownloadCellObject::CourseDownloadCellObject(const CourseModel::Ptr &course)
    : KWTitleCellObject(KWCellClass::of<CourseDownloadCell>(), QVariant()), m_course(course)
{
    setTitle(course ? course->course_name : QString());
}

CourseDownloadCellObject::~CourseDownloadCellObject() = default;
