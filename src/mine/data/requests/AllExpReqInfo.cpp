#include "mine/data/requests/AllExpReqInfo.h"

#include "core/net/CommonErrorResInfo.h"

AllExpReqInfo::AllExpReqInfo()
{
    setUseCache(false);
    // It changes what the server keeps: sent once, so a lost answer never repeats it.
    setRetryAble(false);
}

const ModelClass *AllExpReqInfo::responseInfoClass() const
{
    return ModelClass::of<CommonResInfo>();
}
