/*
 * Has the product's answer read as a GoodsDetail record.
 */
#include "mine/data/requests/GoodsDetailReqInfo.h"

#include "mine/data/GoodsDetail.h"

const ModelClass *GoodsDetailReqInfo::responseInfoClass() const
{
    return ModelClass::of<GoodsDetail>();
}
