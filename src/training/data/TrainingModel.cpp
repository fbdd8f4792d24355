/*
 * Reads class rows from JSON, turning both class times into QDateTime by the minute pattern and
 * leaving other keys to BaseModel.
 */
#include "training/data/TrainingModel.h"

#include "training/data/TrainingDates.h"

LUMORA_REGISTER_MODEL(TrainingModel)

ValueTransformer TrainingModel::JSONTransformerForKey(const QString &key) const
{
    if (key == QLatin1String("begin_time") || key == QLatin1String("end_time"))
        return TrainingDates::transformer(TrainingDates::minutePattern);
    return BaseModel::JSONTransformerForKey(key);
}
