/*
 * Has the entries found under "datas" read as RewardModel.
 */
#include "mine/data/requests/UntakeRewardReqInfo.h"

#include "mine/data/RewardModel.h"

const ModelClass *UntakeRewardReqInfo::responseInfoClass() const
{
    return ModelClass::of<RewardModel>();
}
