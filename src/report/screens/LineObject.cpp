/*
 * Makes separator rows: the constructor names LineCell as the class that displays them.
 */
#include "report/screens/LineObject.h"

#include "report/screens/LineCell.h"

LineObject::LineObject()
    : KWCellObject(KWCellClass::of<LineCell>())
{
}

LineObject::~LineObject() = default;

std::shared_ptr<LineObject> LineObject::line()
{
    return std::make_shared<LineObject>();
}
