/*
 * Ties this row object to CurrentChapterCell as the cell class that draws it, and creates new
 * instances under shared ownership.
 */
#include "coursescreens/screens/CurrentChapterCellObj.h"

#include "coursescreens/screens/CurrentChapterCell.h"

CurrentChapterCellObj::CurrentChapterCellObj()
    : KWCellObject(KWCellClass::of<CurrentChapterCell>())
{
}

CurrentChapterCellObj::~CurrentChapterCellObj() = default;

std::shared_ptr<CurrentChapterCellObj> CurrentChapterCellObj::cellObject()
{
    return std::make_shared<CurrentChapterCellObj>();
}
