/*
 * Turns cache and retry off at construction, before a caller can send.
 */
#include "mine/data/requests/TakeWelfareReqInfo.h"

TakeWelfareReqInfo::TakeWelfareReqInfo()
{
    setUseCache(false);
    setRetryAble(false);
}
