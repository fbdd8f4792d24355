/*
 * Has the listed magazines read as MagazineModel, as in MagazineDetailReqInfo.
 */
#include "mine/data/requests/MagazineListReqInfo.h"

#include "mine/data/MagazineModel.h"

const ModelClass *MagazineListReqInfo::responseInfoClass() const
{
    return ModelClass::of<MagazineModel>();
}
