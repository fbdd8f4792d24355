/*
 * Turns the cache off at construction and names CommentModel as the response class.
 */
#include "blog/data/requests/LatestCommentListReqInfo.h"

#include "blog/data/CommentModel.h"

LatestCommentListReqInfo::LatestCommentListReqInfo()
{
    setUseCache(false);
}

const ModelClass *LatestCommentListReqInfo::responseInfoClass() const
{
    return ModelClass::of<CommentModel>();
}
