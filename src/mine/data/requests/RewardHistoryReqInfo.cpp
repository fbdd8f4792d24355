/*
 * Has the collected rewards read as RewardModel, like the waiting ones.
 */
#include "mine/data/requests/RewardHistoryReqInfo.h"

#include "mine/data/RewardModel.h"

const ModelClass *RewardHistoryReqInfo::responseInfoClass() const
{
    return ModelClass::of<RewardModel>();
}
