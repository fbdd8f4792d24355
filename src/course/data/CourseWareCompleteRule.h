#pragma once

#include "course/data/records/CourseWareModel.h"

// When a courseware counts as completed, one test per kind. A viewer keeps one rule for the
// courseware it shows and asks the test of its kind with the furthest progress measured.
class CourseWareCompleteRule final
{
public:
    explicit CourseWareCompleteRule(CourseWareModel::Ptr courseWare);

    const CourseWareModel::Ptr &courseWare() const { return m_courseWare; }

    // 80 percent of the duration reached; a duration or position that is not a number
    // never completes.
    bool isVidioComplete(double reachedSeconds, double totalSeconds) const;
    bool isAudioComplete(double reachedSeconds, double totalSeconds) const;
    // The last page reached.
    bool isPdfComplete(qint64 page, qint64 pageCount) const;
    // Shown for five one-second ticks.
    bool isPictureComplete(qint64 ticks) const;
    // Submitting a practice completes it.
    bool isPracticeComplete() const;

private:
    CourseWareModel::Ptr m_courseWare;
};
