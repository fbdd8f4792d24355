/*
 * Ties the row object to ClassifiedCell through the class handed to the base, and adds no data of
 * its own.
 */
#include "training/screens/ClassifiedCellObj.h"

#include "training/screens/ClassifiedCell.h"

ClassifiedCellObj::ClassifiedCellObj()
    : KWCellObject(KWCellClass::of<ClassifiedCell>())
{
}

ClassifiedCellObj::~ClassifiedCellObj() = default;

std::shared_ptr<ClassifiedCellObj> ClassifiedCellObj::cellObject()
{
    return std::make_shared<ClassifiedCellObj>();
}
