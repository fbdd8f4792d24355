/*
 * Declares the list item for one hot course, which answers the base's questions about the date
 * from its own record.
 */
#pragma once

#include "training/data/OpenCourseHotModel.h"
#include "training/screens/CourseRecordCellObj.h"

// A row of the hottest courses: dated by its creation.
class OpenCourseHotCellObj final : public CourseRecordCellObj
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenCourseHotCellObj)

public:
    explicit OpenCourseHotCellObj(const OpenCourseHotModel::Ptr &record);
    ~OpenCourseHotCellObj() override;

    static std::shared_ptr<OpenCourseHotCellObj> objectWithCourseRecord(const OpenCourseHotModel::Ptr &record);

    OpenCourseHotModel::Ptr courseHotModel() const { return m_courseHotModel; }
    QString recordDate() const override;
    QString dateFormat() const override;

private:
    // Refers to the record already given to the base; the typed pointer is what gives access to
    // create_time.
    OpenCourseHotModel::Ptr m_courseHotModel;
};
