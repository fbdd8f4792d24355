/*
 * Holds one courseware and decides from measured progress alone whether it is complete; no test
 * reads the courseware or changes any state.
 */
#include "course/data/CourseWareCompleteRule.h"

namespace {

constexpr double kPlayedShare = 0.8;
constexpr qint64 kPictureTicks = 4;

} // namespace

CourseWareCompleteRule::CourseWareCompleteRule(CourseWareModel::Ptr courseWare)
    : m_courseWare(std::move(courseWare))
{
}

// With 200 seconds in total, 160 completes and 159 does not.
bool CourseWareCompleteRule::isVidioComplete(double reachedSeconds, double totalSeconds) const
{
    // A NaN on either side makes the comparison false.
    return totalSeconds * kPlayedShare <= reachedSeconds;
}

bool CourseWareCompleteRule::isAudioComplete(double reachedSeconds, double totalSeconds) const
{
    return isVidioComplete(reachedSeconds, totalSeconds);
}

// Of 10 pages, 10 completes and 9 does not, so the page must be counted from 1.
bool CourseWareCompleteRule::isPdfComplete(qint64 page, qint64 pageCount) const
{
    return page >= pageCount;
}

bool CourseWareCompleteRule::isPictureComplete(qint64 ticks) const
{
    return ticks > kPictureTicks;
}

bool CourseWareCompleteRule::isPracticeComplete() const
{
    return true;
}
