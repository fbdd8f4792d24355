#pragma once

#include "training/data/OpenCourseNewTopModel.h"
#include "training/screens/CourseRecordCellObj.h"

// A row of the courses newest on the shelf: dated by when it came on the shelf.
class OpenCourseNewTopCellObj final : public CourseRecordCellObj
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenCourseNewTopCellObj)

public:
    explicit OpenCourseNewTopCellObj(const OpenCourseNewTopModel::Ptr &record);
    ~OpenCourseNewTopCellObj() override;

    static std::shared_ptr<OpenCourseNewTopCellObj> objectWithCourseRecord(const OpenCourseNewTopModel::Ptr &record);

    OpenCourseNewTopModel::Ptr courseNewTopModel() const { return m_courseNewTopModel; }
    QString recordDate() const override;
    QString dateFormat() const override;

private:
    OpenCourseNewTopModel::Ptr m_courseNewTopModel;
};
