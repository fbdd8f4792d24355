/*
 * Counts read coursewares and hands a completed run to the shared counting step.
 */
#include "course/data/records/LearningTaskModel.h"

LUMORA_REGISTER_MODEL(LearningTaskModel)

LearningTaskModel::LearningTaskModel()
{
    pass_type = Learning;
    learning_type = Daily;
}

bool LearningTaskModel::ifFinishAfterAdvance()
{
    if (pass_state == Passed)
        return false;
    chapter_read_count += 1;
    // With `chapter_count` 5, the first four reads stop here.
    if (chapter_count > chapter_read_count)
        return false;
    return countFinishedRun();
}
