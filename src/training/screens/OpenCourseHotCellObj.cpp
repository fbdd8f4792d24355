/*
 * Wraps one hot-course record, passing it to the base and giving its create_time as the row's
 * date.
 */
#include "training/screens/OpenCourseHotCellObj.h"

OpenCourseHotCellObj::OpenCourseHotCellObj(const OpenCourseHotModel::Ptr &record)
    : CourseRecordCellObj(record)
    , m_courseHotModel(record)
{
}

OpenCourseHotCellObj::~OpenCourseHotCellObj() = default;

std::shared_ptr<OpenCourseHotCellObj>
OpenCourseHotCellObj::objectWithCourseRecord(const OpenCourseHotModel::Ptr &record)
{
    return std::make_shared<OpenCourseHotCellObj>(record);
}

QString OpenCourseHotCellObj::recordDate() const
{
    // A null record yields a null QString.
    return m_courseHotModel ? m_courseHotModel->create_time : QString();
}

QString OpenCourseHotCellObj::dateFormat() const
{
    // Stops at whole seconds, as in 2024-03-05 08:07:09.
    return QStringLiteral("yyyy-MM-dd HH:mm:ss");
}
