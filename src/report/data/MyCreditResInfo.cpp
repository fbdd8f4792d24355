/*
 * Fills credits from the answer's "details" key; total is not remapped.
 */
#include "report/data/MyCreditResInfo.h"

LUMORA_REGISTER_MODEL(MyCreditResInfo)

JSONKeyPathMap MyCreditResInfo::JSONKeyPathsByPropertyKey() const
{
    return {{QStringLiteral("credits"), QStringLiteral("details")}};
}
