/*
 * Has the answer read as MagazineModel, the type MagazineListReqInfo also uses.
 */
#include "mine/data/requests/MagazineDetailReqInfo.h"

#include "mine/data/MagazineModel.h"

const ModelClass *MagazineDetailReqInfo::responseInfoClass() const
{
    return ModelClass::of<MagazineModel>();
}
