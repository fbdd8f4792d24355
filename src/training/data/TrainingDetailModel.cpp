/*
 * Registers the class detail model and chooses the date conversion for its keys.
 */
#include "training/data/TrainingDetailModel.h"

#include "training/data/TrainingDates.h"

LUMORA_REGISTER_MODEL(TrainingDetailModel)

ValueTransformer TrainingDetailModel::JSONTransformerForKey(const QString &key) const
{
    // The suffixes match the four begin and end dates; other keys go to the base class.
    if (key.endsWith(QLatin1String("_apply_time")) || key.endsWith(QLatin1String("_training_time")))
        return TrainingDates::transformer(TrainingDates::secondPattern);
    return BaseModel::JSONTransformerForKey(key);
}
