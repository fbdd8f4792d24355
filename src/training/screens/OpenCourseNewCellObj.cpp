/*
 * Wraps one new-course record, passing it to the base and giving its update_time as the row's
 * date.
 */
#include "training/screens/OpenCourseNewCellObj.h"

OpenCourseNewCellObj::OpenCourseNewCellObj(const OpenCourseNewModel::Ptr &record)
    : CourseRecordCellObj(record)
    , m_courseNewModel(record)
{
}

OpenCourseNewCellObj::~OpenCourseNewCellObj() = default;

std::shared_ptr<OpenCourseNewCellObj>
OpenCourseNewCellObj::objectWithCourseRecord(const OpenCourseNewModel::Ptr &record)
{
    return std::make_shared<OpenCourseNewCellObj>(record);
}

QString OpenCourseNewCellObj::recordDate() const
{
    // A null record yields a null QString.
    return m_courseNewModel ? m_courseNewModel->update_time : QString();
}

QString OpenCourseNewCellObj::dateFormat() const
{
    // Has no fraction of a second: 2024-03-05 08:07:09 is complete.
    return QStringLiteral("yyyy-MM-dd HH:mm:ss");
}
