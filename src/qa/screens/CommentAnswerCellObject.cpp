/*
 * Ties a comment to the cell class that draws it: the base class is given CommentAnswerCell, whose
 * update reads the comment back from this object.
 */
#include "qa/screens/CommentAnswerCellObject.h"

#include "platform/ui/table/KWCellClass.h"
#include "qa/screens/CommentAnswerCell.h"

CommentAnswerCellObject::CommentAnswerCellObject(const QACommentModel::Ptr &comment)
    : KWCellObject(KWCellClass::of<CommentAnswerCell>())
    , comment(comment)
{
}

CommentAnswerCellObject::~CommentAnswerCellObject() = default;

std::shared_ptr<CommentAnswerCellObject> CommentAnswerCellObject::objectWithCommentModel(const QACommentModel::Ptr &comment)
{
    return std::make_shared<CommentAnswerCellObject>(comment);
}
