/*
 * Ties a course's study count to CourseAddDiscussCell, so the row object carries both the number
 * to show and the cell class that shows it.
 */
#include "coursescreens/screens/CourseAddDiscussCellObj.h"

#include "coursescreens/screens/CourseAddDiscussCell.h"

CourseAddDiscussCellObj::CourseAddDiscussCellObj(qint64 studyCount)
    : KWCellObject(KWCellClass::of<CourseAddDiscussCell>())
    , m_studyCount(studyCount)
{
}

CourseAddDiscussCellObj::~CourseAddDiscussCellObj() = default;

std::shared_ptr<CourseAddDiscussCellObj> CourseAddDiscussCellObj::objectWithCount(qint64 studyCount)
{
    return std::make_shared<CourseAddDiscussCellObj>(studyCount);
}
