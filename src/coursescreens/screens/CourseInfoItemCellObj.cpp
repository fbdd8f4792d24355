/*
 * Holds the title and text of one information row and names CourseInfoItemCell as the cell class
 * that displays it.
 */
#include "coursescreens/screens/CourseInfoItemCellObj.h"

#include "coursescreens/screens/CourseInfoItemCell.h"

CourseInfoItemCellObj::CourseInfoItemCellObj(const QString &itemTitle, const QString &itemDesc)
    : KWCellObject(KWCellClass::of<CourseInfoItemCell>())
    , m_itemTitle(itemTitle)
    , m_itemDesc(itemDesc)
{
}

CourseInfoItemCellObj::~CourseInfoItemCellObj() = default;

std::shared_ptr<CourseInfoItemCellObj> CourseInfoItemCellObj::objectWithTitle(const QString &itemTitle,
                                                                            const QString &itemDesc)
{
    // make_shared calls the constructor from outside the class, which is why that constructor has
    // to be public.
    return std::make_shared<CourseInfoItemCellObj>(itemTitle, itemDesc);
}
