/*
 * Declares the list item for one viewed course, overriding the date text and its pattern together
 * because the two describe the same value.
 */
#pragma once

#include "training/data/OpenCourseHistoryModel.h"
#include "training/screens/CourseRecordCellObj.h"

// A course of the viewing history: dated by when it was viewed.
class OpenCourseHistoryCellObj final : public CourseRecordCellObj
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenCourseHistoryCellObj)

public:
    explicit OpenCourseHistoryCellObj(const OpenCourseHistoryModel::Ptr &record);
    ~OpenCourseHistoryCellObj() override;

    static std::shared_ptr<OpenCourseHistoryCellObj> objectWithCourseRecord(const OpenCourseHistoryModel::Ptr &record);

    OpenCourseHistoryModel::Ptr courseHistoryModel() const { return m_courseHistoryModel; }
    QString recordDate() const override;
    QString dateFormat() const override;

private:
    // The same record the base was built with, kept under its own type so that item_time can be
    // read.
    OpenCourseHistoryModel::Ptr m_courseHistoryModel;
};
