/*
 * Has a page's goods read as GoodsModel records.
 */
#include "mine/data/requests/GoodsListReqInfo.h"

#include "mine/data/GoodsModel.h"

const ModelClass *GoodsListReqInfo::responseInfoClass() const
{
    return ModelClass::of<GoodsModel>();
}
