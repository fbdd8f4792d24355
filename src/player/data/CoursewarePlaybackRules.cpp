/*
 * Tracks playback seconds against a list of pending practice points. Setting the practices fills
 * the list, ticks move the position and take out the points they reach, and the seeking methods
 * ask getNextPoint() how far they may go. Saving writes the furthest and current seconds to the
 * record, until the completion reset sets a flag that stops it.
 */
#include "player/data/CoursewarePlaybackRules.h"

#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/requests/PracticesModel.h"

#include <algorithm>
#include <cmath>

void CoursewarePlaybackRules::setPractises(const QList<Practice> &practises)
{
    m_practises = practises;
    // Starting from an empty list means that practices already reached become pending again when
    // the list is set anew.
    m_pending.clear();
    for (const Practice &practice : practises) {
        if (!practice || !practice->pause_point.isValid() || practice->pause_point.isNull())
            continue;
        bool ok = false;
        const double point = practice->pause_point.toDouble(&ok);
        if (ok)
            m_pending.append({point, practice});
    }
}

QList<double> CoursewarePlaybackRules::practicePoints() const
{
    QList<double> points;
    for (const auto &[point, practice] : m_pending)
        points.append(point);
    return points;
}

CoursewarePlaybackRules::TickResult CoursewarePlaybackRules::onTick(double seconds)
{
    TickResult result;
    if (totalMovieDuration <= 0 || seconds == 0)
        return result;
    // A negative time leaves the position as it was, though the tick still counts as acted.
    if (seconds > 0)
        currentPlayedSeconds = seconds;
    if (currentPlayedSeconds > playedSeconds)
        playedSeconds = currentPlayedSeconds;
    result.acted = true;
    const double whole = std::trunc(seconds);
    if (whole < 0)
        return result;
    for (qsizetype i = 0; i < m_pending.size(); ++i) {
        // Whole seconds are compared, so a point at 12.7 is met by a tick at 12.3. One practice is
        // taken a tick; another in the same second waits for the next tick.
        if (std::trunc(m_pending.at(i).first) == whole) {
            result.practice = m_pending.at(i).second;
            m_pending.removeAt(i);
            result.practiceDelay = whole == 0 ? 1.0 : 0.0;
            break;
        }
    }
    return result;
}

double CoursewarePlaybackRules::getNextPoint() const
{
    if (m_pending.isEmpty())
        return kNoLimit;
    const double first = m_pending.first().first;
    return first > std::max(currentPlayedSeconds, lastPlayedSeconds) ? first : kNoLimit;
}

std::optional<double> CoursewarePlaybackRules::sliderChanging(double value) const
{
    if (totalMovieDuration <= 0)
        return std::nullopt;
    const double f = std::floor(totalMovieDuration * value);
    if (f > getNextPoint())
        return std::max(0.0, (f - 2) / totalMovieDuration);
    return std::nullopt;
}

std::optional<double> CoursewarePlaybackRules::sliderEnded(double value) const
{
    const double f = std::floor(totalMovieDuration * value);
    // Landing exactly on the limit is refused here, although sliderChanging() lets the drag rest
    // there.
    if (f < getNextPoint())
        return f;
    return std::nullopt;
}

double CoursewarePlaybackRules::sliderValueOfCurrent() const
{
    return totalMovieDuration > 0 ? currentPlayedSeconds / totalMovieDuration : 0;
}

CoursewarePlaybackRules::PanStep CoursewarePlaybackRules::touchSpeed(double sliderValue) const
{
    PanStep step;
    if (totalMovieDuration <= 0)
        return step;
    double v = sliderValue + 0.008;
    step.target = v * totalMovieDuration;
    const double limit = getNextPoint();
    if (step.target < limit) {
        // Close to the limit the slider is set two seconds behind the target. With 1000 seconds, a
        // slider at 0.5 and a point at 509, the target is 508 and the slider goes to 0.506, while
        // the hint still gets 508.
        if (limit - step.target < 2)
            v = (step.target - 2) / totalMovieDuration;
        step.sliderValue = std::clamp(v, 0.0, 1.0);
    }
    step.nearPractice = limit - step.target < 5;
    return step;
}

double CoursewarePlaybackRules::furthestToStore() const
{
    // Less than a second from the end counts as watched through: start again next time.
    return std::trunc(playedSeconds - totalMovieDuration) == 0 ? 0 : playedSeconds;
}

bool CoursewarePlaybackRules::savePlayedTime(CourseAdditionalInfoModel *record, const QString &nodeId)
{
    if (hasResetPlayTimeOnComplete || totalMovieDuration <= 0 || !record)
        return false;
    // Written back to the field, so a second save after a finished run stores 0 again.
    playedSeconds = furthestToStore();
    record->setVidoPlayedSeconds(float(playedSeconds), float(currentPlayedSeconds), nodeId);
    return true;
}

void CoursewarePlaybackRules::resetLastPlayTimeOnComplete(CourseAdditionalInfoModel *record, const QString &nodeId)
{
    // Returning before the flag is set leaves savePlayedTime() able to store later.
    if (!record)
        return;
    playedSeconds = furthestToStore();
    record->setVidoPlayedSeconds(float(playedSeconds), 0.0f, nodeId);
    hasResetPlayTimeOnComplete = true;
}
