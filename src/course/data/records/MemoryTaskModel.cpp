/*
 * Registers the memory task and presets its kind and a non-daily counting type.
 */
#include "course/data/records/MemoryTaskModel.h"

LUMORA_REGISTER_MODEL(MemoryTaskModel)

MemoryTaskModel::MemoryTaskModel()
{
    pass_type = Memory;
    learning_type = 1;
}
