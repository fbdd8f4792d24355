/*
 * Reads a sign-in slot's window with the minute pattern; the status and other keys take
 * BaseModel's handling.
 */
#include "training/data/TrainingSignHistoryModel.h"

#include "training/data/TrainingDates.h"

LUMORA_REGISTER_MODEL(TrainingSignHistoryModel)

ValueTransformer TrainingSignHistoryModel::JSONTransformerForKey(const QString &key) const
{
    if (key == QLatin1String("begin_sign_time") || key == QLatin1String("end_sign_time"))
        return TrainingDates::transformer(TrainingDates::minutePattern);
    return BaseModel::JSONTransformerForKey(key);
}
