#pragma once

#include "platform/ui/table/KWCellObject.h"

// The start-a-discussion row of a course: how many learners studied it.
class CourseAddDiscussCellObj final : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseAddDiscussCellObj)

public:
    explicit CourseAddDiscussCellObj(qint64 studyCount);
    ~CourseAddDiscussCellObj() override;

    static std::shared_ptr<CourseAddDiscussCellObj> objectWithCount(qint64 studyCount);

    qint64 studyCount() const { return m_studyCount; }

private:
    qint64 m_studyCount = 0;
};
