/*
 * Turns the cache off at construction, so each favour goes to the server.
 */
#include "mine/data/requests/LikeJournalReqInfo.h"

LikeJournalReqInfo::LikeJournalReqInfo()
{
    setUseCache(false);
}
