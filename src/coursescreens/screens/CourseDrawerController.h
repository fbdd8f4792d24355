#pragma once

#include "platform/controllers/DrawerController.h"

// The course tab of a bottom tab bar: the learning-tasks tab in its own navigation stack,
// with the course-type menu as the right drawer.
class CourseDrawerController final : public DrawerController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseDrawerController)

public:
    explicit CourseDrawerController(QObject *parent = nullptr);
    ~CourseDrawerController() override;
};
