/*
 * Has the answer's rules read as InspireRuleModel records.
 */
#include "mine/data/requests/InspireRuleReqInfo.h"

#include "mine/data/InspireRuleModel.h"

const ModelClass *InspireRuleReqInfo::responseInfoClass() const
{
    return ModelClass::of<InspireRuleModel>();
}
