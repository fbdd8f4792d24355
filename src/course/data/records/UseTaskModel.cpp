/*
 * Registers the scenario task and presets its kind and daily counting.
 */
#include "course/data/records/UseTaskModel.h"

LUMORA_REGISTER_MODEL(UseTaskModel)

UseTaskModel::UseTaskModel()
{
    pass_type = Use;
    learning_type = Daily;
}
