/*
 * Lets the shared course record list show favourites: the base holds the row's general course
 * data, and the two overrides supply the date text and the pattern that goes with it.
 */
#pragma once

#include "training/data/OpenCourseCollectedModel.h"
#include "training/screens/CourseRecordCellObj.h"

// A favourite course: dated by when it was added.
class OpenCourseCollectedCellObj final : public CourseRecordCellObj
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenCourseCollectedCellObj)

public:
    explicit OpenCourseCollectedCellObj(const OpenCourseCollectedModel::Ptr &record);
    ~OpenCourseCollectedCellObj() override;

    static std::shared_ptr<OpenCourseCollectedCellObj>
    objectWithCourseRecord(const OpenCourseCollectedModel::Ptr &record);

    OpenCourseCollectedModel::Ptr courseCollectedModel() const { return m_courseCollectedModel; }
    QString recordDate() const override;
    QString dateFormat() const override;

private:
    // Shares ownership of the record, so the row can still read its date after the list that
    // delivered it has gone.
    OpenCourseCollectedModel::Ptr m_courseCollectedModel;
};
