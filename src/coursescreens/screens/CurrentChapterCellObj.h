#pragma once

#include "course/data/records/CourseWareModel.h"
#include "platform/ui/table/KWCellObject.h"

// The one row of a course detail's courseware section: the courseware opened last, the one
// to learn next and how far the course is read.
class CurrentChapterCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CurrentChapterCellObj)

public:
    CurrentChapterCellObj();
    ~CurrentChapterCellObj() override;

    static std::shared_ptr<CurrentChapterCellObj> cellObject();

    CourseWareModel::Ptr lastCourseWare;
    CourseWareModel::Ptr nextCourseWare;
    // 0 not started, 1 started, 2 every courseware read.
    qint64 readState = 0;
};
