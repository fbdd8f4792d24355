/*
 * Declares the list item for one new course, pairing the update time with the pattern that
 * describes it.
 */
#pragma once

#include "training/data/OpenCourseNewModel.h"
#include "training/screens/CourseRecordCellObj.h"

// A row of the newest courses: dated by its update.
class OpenCourseNewCellObj final : public CourseRecordCellObj
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenCourseNewCellObj)

public:
    explicit OpenCourseNewCellObj(const OpenCourseNewModel::Ptr &record);
    ~OpenCourseNewCellObj() override;

    static std::shared_ptr<OpenCourseNewCellObj> objectWithCourseRecord(const OpenCourseNewModel::Ptr &record);

    OpenCourseNewModel::Ptr courseNewModel() const { return m_courseNewModel; }
    QString recordDate() const override;
    QString dateFormat() const override;

private:
    // Points to the record the base also received; update_time is read through this typed pointer.
    OpenCourseNewModel::Ptr m_courseNewModel;
};
