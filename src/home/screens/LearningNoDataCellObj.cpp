/*
 * Ties the row object to LearningNoDataCell as its cell class; it adds no data of its own.
 */
#include "home/screens/LearningNoDataCellObj.h"

#include "home/screens/LearningNoDataCell.h"

LearningNoDataCellObj::LearningNoDataCellObj()
    : KWCellObject(KWCellClass::of<LearningNoDataCell>())
{
}

LearningNoDataCellObj::~LearningNoDataCellObj() = default;

std::shared_ptr<LearningNoDataCellObj> LearningNoDataCellObj::cellObj()
{
    return std::make_shared<LearningNoDataCellObj>();
}
