/*
 * Registers the model and maps `itemID` to its differently named JSON key.
 */
#include "qa/data/PersonalAnswerModel.h"

LUMORA_REGISTER_MODEL(PersonalAnswerModel)

JSONKeyPathMap PersonalAnswerModel::JSONKeyPathsByPropertyKey() const
{
    return {{QStringLiteral("itemID"), QStringLiteral("id")}};
}
