#pragma once

#include "training/screens/OpenCourseNewTopController.h"

// "全部课程": every open course, newest on the shelf first. It is the new-on-shelf list under
// its own title, and so shares its paging with "最新上架".
class OpenCourseAllController final : public OpenCourseNewTopController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenCourseAllController)

public:
    explicit OpenCourseAllController(QObject *parent = nullptr);
    ~OpenCourseAllController() override;
};
