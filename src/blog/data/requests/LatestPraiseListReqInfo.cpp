/*
 * Turns the cache off at construction and names PraiseModel as the response class.
 */
#include "blog/data/requests/LatestPraiseListReqInfo.h"

#include "blog/data/PraiseModel.h"

LatestPraiseListReqInfo::LatestPraiseListReqInfo()
{
    setUseCache(false);
}

const ModelClass *LatestPraiseListReqInfo::responseInfoClass() const
{
    return ModelClass::of<PraiseModel>();
}
