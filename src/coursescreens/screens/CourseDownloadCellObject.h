#pragma once

#include "course/data/records/CourseModel.h"
#include "toolkit/list/KWTitleCellObject.h"

// A course row of a course list: the name and the course's download button.
class CourseDownloadCellObject final : public KWTitleCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseDownloadCellObject)

public:
    explicit CourseDownloadCellObject(const CourseModel::Ptr &course);
    ~CourseDownloadCellObject() override;

    CourseModel::Ptr course() const { return m_course; }

private:
    CourseModel::Ptr m_course;
};
