#pragma once

#include "platform/ui/table/KWCellObject.h"

// The row object of the task header row.
class CourseTaskHeaderObject : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseTaskHeaderObject)

public:
    CourseTaskHeaderObject();
    ~CourseTaskHeaderObject() override;

    static std::shared_ptr<CourseTaskHeaderObject> object();
};
