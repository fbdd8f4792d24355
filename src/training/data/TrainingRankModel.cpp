/*
 * Tells a real grade from a missing one.
 */
#include "training/data/TrainingRankModel.h"

LUMORA_REGISTER_MODEL(TrainingRankModel)

bool TrainingRankModel::hasGrade() const
{
    // Text that is not a number converts to 0, so it also means no grade.
    return my_rank.isValid() && !my_rank.isNull() && my_rank.toLongLong() != 0;
}
