/*
 * Ties a course record to CourseRecordCell as the cell class that shows it, and shares ownership
 * of the record.
 */
#include "training/screens/CourseRecordCellObj.h"

#include "training/data/OpenCourseModel.h"
#include "training/screens/CourseRecordCell.h"

CourseRecordCellObj::CourseRecordCellObj(const std::shared_ptr<OpenCourseModel> &record)
    : KWCellObject(KWCellClass::of<CourseRecordCell>())
    , m_record(record)
{
}

CourseRecordCellObj::~CourseRecordCellObj() = default;
