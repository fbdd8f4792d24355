/*
 * Turns the cache off in the constructor, so callers need not.
 */
#include "qa/data/requests/DeleteQuestionReqInfo.h"

DeleteQuestionReqInfo::DeleteQuestionReqInfo()
{
    setUseCache(false);
}
