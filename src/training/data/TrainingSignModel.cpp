/*
 * Maps the service's snake_case fields onto camelCase properties and converts the two window
 * times.
 */
#include "training/data/TrainingSignModel.h"

#include "training/data/TrainingDates.h"

LUMORA_REGISTER_MODEL(TrainingSignModel)

JSONKeyPathMap TrainingSignModel::JSONKeyPathsByPropertyKey() const
{
    // The status arrives as sign_state, so its name can't be derived from the property.
    return {{QStringLiteral("signId"), QStringLiteral("id")},
            {QStringLiteral("beginSignTime"), QStringLiteral("begin_sign_time")},
            {QStringLiteral("endSignTime"), QStringLiteral("end_sign_time")},
            {QStringLiteral("signStatus"), QStringLiteral("sign_state")}};
}

ValueTransformer TrainingSignModel::JSONTransformerForKey(const QString &key) const
{
    // The keys tested are property names, not the JSON names, so a renamed property must change
    // here and in the map.
    if (key == QLatin1String("beginSignTime") || key == QLatin1String("endSignTime"))
        return TrainingDates::transformer(TrainingDates::minutePattern);
    return BaseModel::JSONTransformerForKey(key);
}
