/*
 * Wraps a favourite course as a list row and gives the row its date, taken from the time the
 * course was marked.
 */
#include "training/screens/OpenCourseCollectedCellObj.h"

// The same record goes to the base as a general course record and stays here typed, because
// favor_time is read through the typed pointer.
OpenCourseCollectedCellObj::OpenCourseCollectedCellObj(const OpenCourseCollectedModel::Ptr &record)
    : CourseRecordCellObj(record)
    , m_courseCollectedModel(record)
{
}

OpenCourseCollectedCellObj::~OpenCourseCollectedCellObj() = default;

std::shared_ptr<OpenCourseCollectedCellObj>
OpenCourseCollectedCellObj::objectWithCourseRecord(const OpenCourseCollectedModel::Ptr &record)
{
    return std::make_shared<OpenCourseCollectedCellObj>(record);
}

// A row made without a record yields an empty string.
QString OpenCourseCollectedCellObj::recordDate() const
{
    return m_courseCollectedModel ? m_courseCollectedModel->favor_time : QString();
}

QString OpenCourseCollectedCellObj::dateFormat() const
{
    return QStringLiteral("yyyy-MM-dd HH:mm:ss");
}
