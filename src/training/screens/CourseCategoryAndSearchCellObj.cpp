/*
 * Ties the row object to CourseCategoryAndSearchCell and holds no callbacks, so those have to be
 * set on the cell.
 */
#include "training/screens/CourseCategoryAndSearchCellObj.h"

#include "training/screens/CourseCategoryAndSearchCell.h"

CourseCategoryAndSearchCellObj::CourseCategoryAndSearchCellObj()
    : KWCellObject(KWCellClass::of<CourseCategoryAndSearchCell>())
{
}

CourseCategoryAndSearchCellObj::~CourseCategoryAndSearchCellObj() = default;

std::shared_ptr<CourseCategoryAndSearchCellObj> CourseCategoryAndSearchCellObj::cellObject()
{
    return std::make_shared<CourseCategoryAndSearchCellObj>();
}
