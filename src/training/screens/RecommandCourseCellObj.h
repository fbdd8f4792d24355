#pragma once

#include "platform/ui/table/KWCellObject.h"

#include <memory>

class OpenCourseModel;

// A row of two course cards; the second may be missing.
class RecommandCourseCellObj : public KWCellObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RecommandCourseCellObj)

public:
    RecommandCourseCellObj(const std::shared_ptr<OpenCourseModel> &course1, const std::shared_ptr<OpenCourseModel> &course2);
    ~RecommandCourseCellObj() override;

    static std::shared_ptr<RecommandCourseCellObj> objectWithCourse(const std::shared_ptr<OpenCourseModel> &course1,
                                                                    const std::shared_ptr<OpenCourseModel> &course2);

    std::shared_ptr<OpenCourseModel> course1;
    std::shared_ptr<OpenCourseModel> course2;
    // Whether the row closes its section of cards.
    bool endOffSection = false;
};
