/*
 * Wraps one viewing-history record for the list: the base class gets the record, and a typed
 * pointer is kept for reading its date.
 */
#include "training/screens/OpenCourseHistoryCellObj.h"

OpenCourseHistoryCellObj::OpenCourseHistoryCellObj(const OpenCourseHistoryModel::Ptr &record)
    : CourseRecordCellObj(record)
    , m_courseHistoryModel(record)
{
}

OpenCourseHistoryCellObj::~OpenCourseHistoryCellObj() = default;

std::shared_ptr<OpenCourseHistoryCellObj>
OpenCourseHistoryCellObj::objectWithCourseRecord(const OpenCourseHistoryModel::Ptr &record)
{
    return std::make_shared<OpenCourseHistoryCellObj>(record);
}

QString OpenCourseHistoryCellObj::recordDate() const
{
    // Without a record the date is a null QString.
    return m_courseHistoryModel ? m_courseHistoryModel->item_time : QString();
}

QString OpenCourseHistoryCellObj::dateFormat() const
{
    // SSS means milliseconds in this pattern, where QDateTime would want zzz.
    return QStringLiteral("yyyy-MM-dd HH:mm:ss.SSS");
}
