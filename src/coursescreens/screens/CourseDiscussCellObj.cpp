/*
 * Ties a question to the cell class that draws it; a null question is accepted here and skipped by
 * the cell when it updates.
 */
#include "coursescreens/screens/CourseDiscussCellObj.h"

#include "coursescreens/screens/CourseDiscussCell.h"

CourseDiscussCellObj::CourseDiscussCellObj(const QuestionModel::Ptr &question)
    : KWCellObject(KWCellClass::of<CourseDiscussCell>())
    , m_question(question)
{
}

CourseDiscussCellObj::~CourseDiscussCellObj() = default;

std::shared_ptr<CourseDiscussCellObj> CourseDiscussCellObj::objectWithQuestion(const QuestionModel::Ptr &question)
{
    return std::make_shared<CourseDiscussCellObj>(question);
}
