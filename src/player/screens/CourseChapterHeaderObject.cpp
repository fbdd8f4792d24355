/*
 * Ties a chapter's name to the CourseChapterHeader row class, so that a table model can hold the
 * title without creating the view itself.
 */
#include "player/screens/CourseChapterHeaderObject.h"

#include "player/screens/CourseChapterHeader.h"

CourseChapterHeaderObject::CourseChapterHeaderObject(const QString &header)
    : KWCellObject(KWCellClass::of<CourseChapterHeader>())
    , m_headerName(header)
{
}

CourseChapterHeaderObject::~CourseChapterHeaderObject() = default;

std::shared_ptr<CourseChapterHeaderObject> CourseChapterHeaderObject::objectWithTitle(const QString &title)
{
    return std::make_shared<CourseChapterHeaderObject>(title);
}
