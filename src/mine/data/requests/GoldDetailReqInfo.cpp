/*
 * Has the coin totals read as a GoldDetailModel record.
 */
#include "mine/data/requests/GoldDetailReqInfo.h"

#include "mine/data/GoldDetailModel.h"

const ModelClass *GoldDetailReqInfo::responseInfoClass() const
{
    return ModelClass::of<GoldDetailModel>();
}
