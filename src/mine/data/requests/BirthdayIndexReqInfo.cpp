/*
 * Has the answer read as BirthdayIndexResInfo, the index record.
 */
#include "mine/data/requests/BirthdayIndexReqInfo.h"

#include "mine/data/BirthdayIndexResInfo.h"

const ModelClass *BirthdayIndexReqInfo::responseInfoClass() const
{
    return ModelClass::of<BirthdayIndexResInfo>();
}
