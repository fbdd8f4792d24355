/*
 * Hands an evaluation to the table as a row drawn by CourseEvaluateCell; a null evaluation is
 * accepted and makes the cell skip its update.
 */
#include "coursescreens/screens/CourseEvaluateCellObj.h"

#include "coursescreens/screens/CourseEvaluateCell.h"

CourseEvaluateCellObj::CourseEvaluateCellObj(const CourseEvaluateModel::Ptr &evaluate)
    : KWCellObject(KWCellClass::of<CourseEvaluateCell>())
    , m_courseEvaluate(evaluate)
{
}

CourseEvaluateCellObj::~CourseEvaluateCellObj() = default;

std::shared_ptr<CourseEvaluateCellObj> CourseEvaluateCellObj::objectWithEvaluate(const CourseEvaluateModel::Ptr &evaluate)
{
    return std::make_shared<CourseEvaluateCellObj>(evaluate);
}
