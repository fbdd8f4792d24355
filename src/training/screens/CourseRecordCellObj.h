#pragma once

#include "platform/ui/table/KWCellObject.h"

#include <QString>

#include <memory>

class OpenCourseModel;

// A row of an open-course list, shown by CourseRecordCell: the course record and the date the
// row shows with the pattern it is written in. Each list's own kind says which date.
class CourseRecordCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseRecordCellObj)

public:
    ~CourseRecordCellObj() override;

    std::shared_ptr<OpenCourseModel> courseRecord() const { return m_record; }
    virtual QString recordDate() const = 0;
    virtual QString dateFormat() const = 0;

protected:
    explicit CourseRecordCellObj(const std::shared_ptr<OpenCourseModel> &record);

private:
    std::shared_ptr<OpenCourseModel> m_record;
};
