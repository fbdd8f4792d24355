/*
 * Ties a row object to the CourseTaskHeader cell class, so that a table can show the header like
 * its other rows.
 */
#include "coursescreens/screens/CourseTaskHeaderObject.h"

#include "coursescreens/screens/CourseTaskHeader.h"

CourseTaskHeaderObject::CourseTaskHeaderObject()
    : KWCellObject(KWCellClass::of<CourseTaskHeader>())
{
}

CourseTaskHeaderObject::~CourseTaskHeaderObject() = default;

std::shared_ptr<CourseTaskHeaderObject> CourseTaskHeaderObject::object()
{
    return std::make_shared<CourseTaskHeaderObject>();
}
