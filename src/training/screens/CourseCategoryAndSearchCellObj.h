#pragma once

#include "platform/ui/table/KWCellObject.h"

// The electives centre's first row: the course-category and course-search buttons.
class CourseCategoryAndSearchCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseCategoryAndSearchCellObj)

public:
    CourseCategoryAndSearchCellObj();
    ~CourseCategoryAndSearchCellObj() override;

    static std::shared_ptr<CourseCategoryAndSearchCellObj> cellObject();
};
