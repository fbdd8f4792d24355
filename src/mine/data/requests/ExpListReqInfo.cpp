/*
 * Has the waiting experience read as one ExpListResInfo record.
 */
#include "mine/data/requests/ExpListReqInfo.h"

#include "mine/data/ExpListResInfo.h"

const ModelClass *ExpListReqInfo::responseInfoClass() const
{
    return ModelClass::of<ExpListResInfo>();
}
