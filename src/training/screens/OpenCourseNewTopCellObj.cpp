/*
 * Wraps one record of the newest-on-the-shelf list, passing it to the base and giving its
 * item_time as the row's date.
 */
#include "training/screens/OpenCourseNewTopCellObj.h"

OpenCourseNewTopCellObj::OpenCourseNewTopCellObj(const OpenCourseNewTopModel::Ptr &record)
    : CourseRecordCellObj(record)
    , m_courseNewTopModel(record)
{
}

OpenCourseNewTopCellObj::~OpenCourseNewTopCellObj() = default;

std::shared_ptr<OpenCourseNewTopCellObj>
OpenCourseNewTopCellObj::objectWithCourseRecord(const OpenCourseNewTopModel::Ptr &record)
{
    return std::make_shared<OpenCourseNewTopCellObj>(record);
}

QString OpenCourseNewTopCellObj::recordDate() const
{
    // A null record yields a null QString.
    return m_courseNewTopModel ? m_courseNewTopModel->item_time : QString();
}

QString OpenCourseNewTopCellObj::dateFormat() const
{
    // Includes three digits of milliseconds, as in 2024-03-05 08:07:09.045.
    return QStringLiteral("yyyy-MM-dd HH:mm:ss.SSS");
}
