#pragma once

#include "platform/ui/View.h"

// The short hint over everything that a tapped courseware is still locked: it fades in,
// stays a moment, fades out and removes itself. It takes no answer.
class CourseWareUnlockView : public View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CourseWareUnlockView)

public:
    static constexpr double fadeInSeconds = 0.5;
    static constexpr double staySeconds = 0.7;
    static constexpr double fadeOutSeconds = 0.2;

    CourseWareUnlockView();
    ~CourseWareUnlockView() override;

    static CourseWareUnlockView *viewFromDefaultXib() { return new CourseWareUnlockView; }

    // Puts the hint over the application's screens (above presented ones) and runs the fades;
    // call it once on a new hint.
    void show();
};
