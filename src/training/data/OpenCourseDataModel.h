#pragma once

#include "course/data/records/CourseModel.h"

// The course of an open-course detail: a course record as any other, so that the course
// manager's download rules and the shared favourite state apply to it.
class OpenCourseDataModel : public CourseModel
{
    Q_GADGET
    LUMORA_MODEL(OpenCourseDataModel)
};
