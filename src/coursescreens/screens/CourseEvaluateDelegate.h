#pragma once

#include <functional>

class CourseEvaluateController;

// Told by the evaluation composer after a successful submission, before its thanks; the
// opener decides where the learner goes next.
struct CourseEvaluateDelegate
{
    std::function<void(CourseEvaluateController *composer)> courseEvaluateControllerDidSubmit;
};
