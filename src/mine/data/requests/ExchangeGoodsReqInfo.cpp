#include "mine/data/requests/ExchangeGoodsReqInfo.h"

#include "mine/data/ExchangeResInfo.h"

ExchangeGoodsReqInfo::ExchangeGoodsReqInfo()
{
    setUseCache(false);
    // It changes what the server keeps: sent once, so a lost answer never repeats it.
    setRetryAble(false);
}

const ModelClass *ExchangeGoodsReqInfo::responseInfoClass() const
{
    return ModelClass::of<ExchangeResInfo>();
}
