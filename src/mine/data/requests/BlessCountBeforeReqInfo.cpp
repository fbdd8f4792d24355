/*
 * Has the answer's birthdays read as BlessHistoryModel records.
 */
#include "mine/data/requests/BlessCountBeforeReqInfo.h"

#include "mine/data/BlessHistoryModel.h"

const ModelClass *BlessCountBeforeReqInfo::responseInfoClass() const
{
    return ModelClass::of<BlessHistoryModel>();
}
