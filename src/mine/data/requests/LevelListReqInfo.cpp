#include "mine/data/requests/LevelListReqInfo.h"

const ModelClass *LevelListReqInfo::responseInfoClass() const
{
    // Read by its manager, which takes either shape of the answer.
    return nullptr;
}
