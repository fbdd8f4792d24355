/*
 * Has each answer of the prize log read as PrizeHistoryModel.
 */
#include "mine/data/requests/PrizeHistoryReqInfo.h"

#include "mine/data/PrizeHistoryModel.h"

const ModelClass *PrizeHistoryReqInfo::responseInfoClass() const
{
    return ModelClass::of<PrizeHistoryModel>();
}
