/*
 * Holds the content of one header row and ties it to CourseCellHeader; actionBlock is no
 * constructor argument, so set it before the cell is updated, when the cell takes its copy.
 */
#include "training/screens/CourseCellHeaderObj.h"

#include "training/screens/CourseCellHeader.h"

CourseCellHeaderObj::CourseCellHeaderObj(const QString &title, const QString &btnTitle)
    : KWCellObject(KWCellClass::of<CourseCellHeader>())
    , title(title)
    , btnTitle(btnTitle)
{
}

CourseCellHeaderObj::~CourseCellHeaderObj() = default;

std::shared_ptr<CourseCellHeaderObj> CourseCellHeaderObj::objectWithTitle(const QString &title,
                                                                          const QString &btnTitle)
{
    return std::make_shared<CourseCellHeaderObj>(title, btnTitle);
}
