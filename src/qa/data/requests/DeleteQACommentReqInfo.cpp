/*
 * Turns the cache off as soon as the request is constructed.
 */
#include "qa/data/requests/DeleteQACommentReqInfo.h"

DeleteQACommentReqInfo::DeleteQACommentReqInfo()
{
    setUseCache(false);
}
