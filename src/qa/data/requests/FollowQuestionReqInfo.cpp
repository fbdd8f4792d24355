/*
 * Turns the cache off in the constructor, ahead of any start.
 */
#include "qa/data/requests/FollowQuestionReqInfo.h"

FollowQuestionReqInfo::FollowQuestionReqInfo()
{
    setUseCache(false);
}
