/*
 * Turns the cache off at construction and has the answer read as LevelInstructionModel.
 */
#include "mine/data/requests/LevelInstructionReqInfo.h"

#include "mine/data/LevelInstructionModel.h"

LevelInstructionReqInfo::LevelInstructionReqInfo()
{
    setUseCache(false);
}

const ModelClass *LevelInstructionReqInfo::responseInfoClass() const
{
    return ModelClass::of<LevelInstructionModel>();
}
