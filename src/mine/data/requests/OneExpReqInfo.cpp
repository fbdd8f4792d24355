#include "mine/data/requests/OneExpReqInfo.h"

#include "core/net/CommonErrorResInfo.h"

OneExpReqInfo::OneExpReqInfo()
{
    setUseCache(false);
    // It changes what the server keeps: sent once, so a lost answer never repeats it.
    setRetryAble(false);
}

const ModelClass *OneExpReqInfo::responseInfoClass() const
{
    return ModelClass::of<CommonResInfo>();
}
