/*
 * Has the answer with the hot goods read as GoodsModel.
 */
#include "mine/data/requests/TopGoodsListReqInfo.h"

#include "mine/data/GoodsModel.h"

const ModelClass *TopGoodsListReqInfo::responseInfoClass() const
{
    return ModelClass::of<GoodsModel>();
}
