/*
 * Turns the cache off on construction, before the request can be started.
 */
#include "qa/data/requests/DeleteAnswerReqInfo.h"

DeleteAnswerReqInfo::DeleteAnswerReqInfo()
{
    setUseCache(false);
}
