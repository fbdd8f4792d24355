/*
 * Has the answer of the welfare index read as WelfareResInfo.
 */
#include "mine/data/requests/WelfareIndexReqInfo.h"

#include "mine/data/WelfareResInfo.h"

const ModelClass *WelfareIndexReqInfo::responseInfoClass() const
{
    return ModelClass::of<WelfareResInfo>();
}
