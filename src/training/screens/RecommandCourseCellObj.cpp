/*
 * Pairs two courses into one list row and names RecommandCourseCell to the base class as the cell
 * that shows it. A null second course is kept as it is, and the cell then hides its second card.
 */
#include "training/screens/RecommandCourseCellObj.h"

#include "training/data/OpenCourseModel.h"
#include "training/screens/RecommandCourseCell.h"

RecommandCourseCellObj::RecommandCourseCellObj(const std::shared_ptr<OpenCourseModel> &course1,
                                               const std::shared_ptr<OpenCourseModel> &course2)
    : KWCellObject(KWCellClass::of<RecommandCourseCell>())
    , course1(course1)
    , course2(course2)
{
}

RecommandCourseCellObj::~RecommandCourseCellObj() = default;

std::shared_ptr<RecommandCourseCellObj> RecommandCourseCellObj::objectWithCourse(
    const std::shared_ptr<OpenCourseModel> &course1, const std::shared_ptr<OpenCourseModel> &course2)
{
    return std::make_shared<RecommandCourseCellObj>(course1, course2);
}
