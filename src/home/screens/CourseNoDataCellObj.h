#pragma once

#include "platform/ui/table/KWCellObject.h"

// The electives' row when the recommended courses could not be loaded.
class CourseNoDataCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseNoDataCellObj)

public:
    CourseNoDataCellObj();
    ~CourseNoDataCellObj() override;

    static std::shared_ptr<CourseNoDataCellObj> cellObj();
};
