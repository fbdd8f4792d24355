/*
 * Has the answer's tasks read as EverydayTaskModel records.
 */
#include "mine/data/requests/EverydayTaskReqInfo.h"

#include "mine/data/EverydayTaskModel.h"

const ModelClass *EverydayTaskReqInfo::responseInfoClass() const
{
    return ModelClass::of<EverydayTaskModel>();
}
