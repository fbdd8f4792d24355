/*
 * Maps the two flags to the service's snake case keys, which differ from the property names.
 */
#include "mine/data/WelfareResInfo.h"

LUMORA_REGISTER_MODEL(WelfareResInfo)

JSONKeyPathMap WelfareResInfo::JSONKeyPathsByPropertyKey() const
{
    return {{QStringLiteral("hasNewWelfare"), QStringLiteral("new_welfare")},
            {QStringLiteral("hasNewBless"), QStringLiteral("new_bless")}};
}
