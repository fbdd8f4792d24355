/*
 * Names AnswerCommentListResInfo as the class the answer is read into.
 */
#include "qa/data/requests/CommentUserListReqInfo.h"

#include "qa/data/AnswerCommentListResInfo.h"

const ModelClass *CommentUserListReqInfo::responseInfoClass() const
{
    return ModelClass::of<AnswerCommentListResInfo>();
}
