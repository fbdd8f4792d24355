/*
 * Carries an evaluation to the cell that displays it; the pointer is set at construction and has
 * no setter.
 */
#pragma once

#include "course/data/records/CourseEvaluateModel.h"
#include "platform/ui/table/KWCellObject.h"

// One learner's evaluation of a course.
class CourseEvaluateCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseEvaluateCellObj)

public:
    explicit CourseEvaluateCellObj(const CourseEvaluateModel::Ptr &evaluate);
    ~CourseEvaluateCellObj() override;

    static std::shared_ptr<CourseEvaluateCellObj> objectWithEvaluate(const CourseEvaluateModel::Ptr &evaluate);

    // Null if the row was built from a null evaluation.
    CourseEvaluateModel::Ptr courseEvaluate() const { return m_courseEvaluate; }

private:
    CourseEvaluateModel::Ptr m_courseEvaluate;
};
