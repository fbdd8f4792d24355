/*
 * Reads a page of comments as a QACommentModel, not raw JSON.
 */
#include "qa/data/requests/QACommentListReqInfo.h"

#include "qa/data/QACommentModel.h"

const ModelClass *QACommentListReqInfo::responseInfoClass() const
{
    return ModelClass::of<QACommentModel>();
}
