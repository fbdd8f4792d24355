/*
 * Carries a course name to the table and names NewestCourseCell to the base class as the cell that
 * shows it.
 */
#include "training/screens/NewestCourseCellObj.h"

#include "training/screens/NewestCourseCell.h"

NewestCourseCellObj::NewestCourseCellObj(const QString &newestCourseName)
    : KWCellObject(KWCellClass::of<NewestCourseCell>())
    , newestCourseName(newestCourseName)
{
}

NewestCourseCellObj::~NewestCourseCellObj() = default;

std::shared_ptr<NewestCourseCellObj> NewestCourseCellObj::objectWithCourseName(const QString &newestCourseName)
{
    return std::make_shared<NewestCourseCellObj>(newestCourseName);
}
