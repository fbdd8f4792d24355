/*
 * Fills date from the answer's newDate key; lunarDate keeps its name.
 */
#include "mine/data/LunarDateModel.h"

LUMORA_REGISTER_MODEL(LunarDateModel)

JSONKeyPathMap LunarDateModel::JSONKeyPathsByPropertyKey() const
{
    return {{QStringLiteral("date"), QStringLiteral("newDate")}, {QStringLiteral("lunarDate"), QStringLiteral("lunarDate")}};
}
