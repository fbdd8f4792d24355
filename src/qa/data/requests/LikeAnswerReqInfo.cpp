/*
 * Switches the cache off at construction; UnlikeAnswerReqInfo inherits this setting.
 */
#include "qa/data/requests/LikeAnswerReqInfo.h"

LikeAnswerReqInfo::LikeAnswerReqInfo()
{
    setUseCache(false);
}
