#pragma once

#include <QList>
#include <QString>

#include <limits>
#include <memory>
#include <optional>
#include <utility>

class CourseAdditionalInfoModel;
class PracticesModel;

// The courseware side of media playback, without any widget: where playback starts, how far
// the learner got, the in-video practice points, how far seeking may go, and what the
// course's local record keeps when the learner leaves. The media screens drive it with the
// player's ticks and the learner's seeks and act on its answers.
class CoursewarePlaybackRules final
{
public:
    using Practice = std::shared_ptr<PracticesModel>;
    static constexpr double kNoLimit = double(std::numeric_limits<float>::max());

    CoursewarePlaybackRules() = default;

    // The practices of the courseware. Each point that has a `pause_point` stays paired
    // with its own practice, in list order; a practice without one is never shown.
    void setPractises(const QList<Practice> &practises);
    const QList<Practice> &practises() const { return m_practises; }
    // The pause points not reached yet, in list order.
    QList<double> practicePoints() const;

    double lastPlayedSeconds = 0;    // the start point
    double playedSeconds = 0;        // the furthest point reached
    double currentPlayedSeconds = 0; // the position at the last tick
    double totalMovieDuration = 0;   // 0 until playback starts
    bool hasResetPlayTimeOnComplete = false;

    struct TickResult
    {
        bool acted = false;         // the host hears of the tick
        Practice practice;          // a practice reached at this tick
        double practiceDelay = 0;   // seconds before it is shown
    };
    // A progress tick at `seconds` of the item.
    TickResult onTick(double seconds);

    // The second that seeking may not pass: the first pending point when it lies ahead of
    // both the position and the start point, else no limit.
    double getNextPoint() const;

    // While the slider is dragged to `value` (0–1): the value the slider is put back to
    // when the drag went past the limit (the drag is then cancelled).
    std::optional<double> sliderChanging(double value) const;
    // When the drag ends at `value`: the whole second to seek to, or nothing when the slider
    // must go back to the current position (see sliderValueOfCurrent).
    std::optional<double> sliderEnded(double value) const;
    double sliderValueOfCurrent() const;

    struct PanStep
    {
        std::optional<double> sliderValue; // the new slider value, when it moves
        double target = 0;                 // the second shown in the hint
        bool nearPractice = false;         // the hint shows the practice ahead
    };
    // A movement of a seeking pan to the right, from the slider's current value.
    PanStep touchSpeed(double sliderValue) const;

    // What the course's local record gets when the learner leaves; nothing once the
    // completion reset has stored it, and nothing before playback started, so a failed
    // load never wipes the resume point.
    bool savePlayedTime(CourseAdditionalInfoModel *record, const QString &nodeId);
    // At completion: the furthest point and a last position of 0; nothing later overwrites it.
    void resetLastPlayTimeOnComplete(CourseAdditionalInfoModel *record, const QString &nodeId);

private:
    double furthestToStore() const;

    QList<Practice> m_practises;
    QList<std::pair<double, Practice>> m_pending;
};
