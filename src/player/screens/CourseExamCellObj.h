#pragma once

#include "course/data/records/ExamInfoModel.h"
#include "platform/ui/table/KWCellObject.h"

// A course's exam as a row of its chapter list, drawn by the chapter row.
class CourseExamCellObj final : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseExamCellObj)

public:
    explicit CourseExamCellObj(const ExamInfoModel::Ptr &examData);
    ~CourseExamCellObj() override;

    static std::shared_ptr<CourseExamCellObj> objectWithExamData(const ExamInfoModel::Ptr &examData);

    ExamInfoModel::Ptr exam_data() const { return m_examData; }

private:
    ExamInfoModel::Ptr m_examData;
};
