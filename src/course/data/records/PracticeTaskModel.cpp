/*
 * Presets a practice task as daily and treats every advance as a finished run.
 */
#include "course/data/records/PracticeTaskModel.h"

LUMORA_REGISTER_MODEL(PracticeTaskModel)

PracticeTaskModel::PracticeTaskModel()
{
    pass_type = Practice;
    learning_type = Daily;
}

bool PracticeTaskModel::ifFinishAfterAdvance()
{
    return countFinishedRun();
}
