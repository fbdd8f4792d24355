/*
 * Ties this row object to its cell class through the base constructor and hands out shared
 * instances of it.
 */
#include "home/screens/CourseNoDataCellObj.h"

#include "home/screens/CourseNoDataCell.h"

CourseNoDataCellObj::CourseNoDataCellObj()
    : KWCellObject(KWCellClass::of<CourseNoDataCell>())
{
}

CourseNoDataCellObj::~CourseNoDataCellObj() = default;

std::shared_ptr<CourseNoDataCellObj> CourseNoDataCellObj::cellObj()
{
    return std::make_shared<CourseNoDataCellObj>();
}
