/*
 * Registers the birthday history model and maps `date` to the JSON key `new_date`.
 */
#include "mine/data/BlessHistoryModel.h"

LUMORA_REGISTER_MODEL(BlessHistoryModel)

JSONKeyPathMap BlessHistoryModel::JSONKeyPathsByPropertyKey() const
{
    return {{QStringLiteral("date"), QStringLiteral("new_date")}};
}
