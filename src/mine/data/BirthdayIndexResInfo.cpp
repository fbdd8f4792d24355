/*
 * Registers the birthday index model and maps `hasNewBless` to the JSON key `new_bless`.
 */
#include "mine/data/BirthdayIndexResInfo.h"

LUMORA_REGISTER_MODEL(BirthdayIndexResInfo)

JSONKeyPathMap BirthdayIndexResInfo::JSONKeyPathsByPropertyKey() const
{
    return {{QStringLiteral("hasNewBless"), QStringLiteral("new_bless")}};
}
