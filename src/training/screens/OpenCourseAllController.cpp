/*
 * Changes only the title; everything else is inherited from OpenCourseNewTopController.
 */
#include "training/screens/OpenCourseAllController.h"

OpenCourseAllController::OpenCourseAllController(QObject *parent)
    : OpenCourseNewTopController(parent)
{
    setTitle(QStringLiteral("全部课程"));
}

OpenCourseAllController::~OpenCourseAllController() = default;
