/*
 * Builds the row object for writing an evaluation: it fixes CourseAddEvaluationCell as the cell
 * class and stores the flag from which the cell picks its wording.
 */
#include "coursescreens/screens/CourseAddEvaluationCellObj.h"

#include "coursescreens/screens/CourseAddEvaluationCell.h"

CourseAddEvaluationCellObj::CourseAddEvaluationCellObj(bool commentAble)
    : KWCellObject(KWCellClass::of<CourseAddEvaluationCell>())
    , m_isCommentAble(commentAble)
{
}

CourseAddEvaluationCellObj::~CourseAddEvaluationCellObj() = default;

std::shared_ptr<CourseAddEvaluationCellObj> CourseAddEvaluationCellObj::objectWithCommentAble(bool commentAble)
{
    return std::make_shared<CourseAddEvaluationCellObj>(commentAble);
}
