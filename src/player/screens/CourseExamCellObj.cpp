/*
 * Wraps a course's exam as a table row object and names CourseChapterCell, the chapter list's own
 * row class, as the view for it.
 */
#include "player/screens/CourseExamCellObj.h"

#include "player/screens/CourseChapterCell.h"

CourseExamCellObj::CourseExamCellObj(const ExamInfoModel::Ptr &examData)
    : KWCellObject(KWCellClass::of<CourseChapterCell>())
    , m_examData(examData)
{
}

CourseExamCellObj::~CourseExamCellObj() = default;

std::shared_ptr<CourseExamCellObj> CourseExamCellObj::objectWithExamData(const ExamInfoModel::Ptr &examData)
{
    return std::make_shared<CourseExamCellObj>(examData);
}
