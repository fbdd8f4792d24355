/*
 * Registers the rules model and maps its camel-case properties to the answer's keys.
 */
#include "mine/data/InspireRuleModel.h"

LUMORA_REGISTER_MODEL(InspireRuleModel)

JSONKeyPathMap InspireRuleModel::JSONKeyPathsByPropertyKey() const
{
    // The left-hand names are plain text the compiler cannot check; renaming a property means
    // changing it here too.
    return {{QStringLiteral("signinAll"), QStringLiteral("signin_all")},
            {QStringLiteral("birthdayBless"), QStringLiteral("birthday_bless")},
            {QStringLiteral("birthdayWelfare"), QStringLiteral("birthday_welfare")},
            {QStringLiteral("entryAnniversary"), QStringLiteral("entry_anniversary")}};
}
