/*
 * Has a page's coin movements read as GoldListModel records.
 */
#include "mine/data/requests/GoldListReqInfo.h"

#include "mine/data/GoldListModel.h"

const ModelClass *GoldListReqInfo::responseInfoClass() const
{
    return ModelClass::of<GoldListModel>();
}
