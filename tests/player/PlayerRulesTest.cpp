/*
 * Drives the playback rules with plain numbers, without a player or a screen: practices stop
 * playback at their points, seeking is held short of the next one, and leaving stores a position.
 * Most tests build a rules object with playing(), feed it times through onTick or slider fractions
 * of the total, and check the answers. The last test covers how the two views write times.
 */
#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/requests/PracticesModel.h"
#include "player/data/CoursewarePlaybackRules.h"
#include "player/screens/FastForwardInfoView.h"
#include "player/screens/PlayerControlView.h"

#include <gtest/gtest.h>

namespace {

// The tag is stored as the sole exercise, so a test can tell which practice came back. An invalid
// point makes a practice without a stop.
CoursewarePlaybackRules::Practice practiceAt(const QVariant &point, const QString &tag)
{
    auto practice = PracticesModel::create();
    practice->pause_point = point;
    practice->exercise_list = QVariantList{tag};
    return practice;
}

// A missing practice gives an empty string, so a comparison fails instead of dereferencing null.
QString tagOf(const CoursewarePlaybackRules::Practice &practice)
{
    return practice ? practice->exercise_list.value(0).toString() : QString();
}

// A total of 0 means the duration is not known yet; start is the second an earlier visit stopped
// at.
CoursewarePlaybackRules playing(double total, const QList<CoursewarePlaybackRules::Practice> &practices, double start = 0)
{
    CoursewarePlaybackRules rules;
    rules.setPractises(practices);
    rules.lastPlayedSeconds = start;
    rules.totalMovieDuration = total;
    return rules;
}

} // namespace

TEST(PlayerRules, PointsKeepTheirOwnPracticeWhateverTheOrderReached)
{
    // The second practice has no stop; a backward seek reaches 90 before 30.
    auto rules = playing(300, {practiceAt(30, "a"), practiceAt(QVariant(), "none"), practiceAt(90, "b"),
                               practiceAt(200, "c")});
    // The practice without a stop adds no point, yet 90 and 200 must still find "b" and "c", so a
    // point's position in this list can't serve as an index into the practices.
    EXPECT_EQ(rules.practicePoints(), (QList<double>{30, 90, 200}));
    EXPECT_EQ(tagOf(rules.onTick(90.4).practice), "b");
    EXPECT_EQ(tagOf(rules.onTick(30.2).practice), "a");
    // 30.7 falls in the same second as 30.2, whose practice has already been used up.
    EXPECT_FALSE(rules.onTick(30.7).practice) << "a point is shown once";
    EXPECT_EQ(tagOf(rules.onTick(200).practice), "c");
    EXPECT_TRUE(rules.practicePoints().isEmpty());
}

TEST(PlayerRules, TicksBeforeTheDurationOrAtTimeZeroAreIgnored)
{
    auto rules = playing(0, {practiceAt(0, "zero")});
    EXPECT_FALSE(rules.onTick(5).acted) << "duration unknown";
    rules.totalMovieDuration = 60;
    EXPECT_FALSE(rules.onTick(0).acted);
    // Time 0 itself is ignored, so the practice at 0 has to come with the first later tick inside
    // that second.
    const auto tick = rules.onTick(0.6);
    EXPECT_TRUE(tick.acted);
    EXPECT_EQ(tagOf(tick.practice), "zero");
    EXPECT_EQ(tick.practiceDelay, 1.0) << "a practice at second 0 waits a second";
    EXPECT_EQ(rules.onTick(0.6).practice, nullptr);
    rules.onTick(40);
    // A backward jump from 40 to 12 moves the current position but leaves the furthest one.
    rules.onTick(12);
    EXPECT_EQ(rules.playedSeconds, 40) << "the furthest point never goes back";
    EXPECT_EQ(rules.currentPlayedSeconds, 12);
}

TEST(PlayerRules, SeekingStopsShortOfTheNextPracticeNotReached)
{
    auto rules = playing(100, {practiceAt(30, "a"), practiceAt(90, "b")});
    EXPECT_EQ(rules.getNextPoint(), 30);
    // Dragged to second 50: back to 48 and the drag is cancelled.
    const auto back = rules.sliderChanging(0.5);
    // Asserted rather than expected, because the next line dereferences the optional.
    ASSERT_TRUE(back);
    EXPECT_DOUBLE_EQ(*back, 0.48);
    EXPECT_FALSE(rules.sliderChanging(0.25)) << "before the point the drag goes on";
    // 0.255 of 100 is 25.5 s, cut to 25.
    EXPECT_EQ(rules.sliderEnded(0.255), 25.0) << "released before the point: whole seconds";
    rules.currentPlayedSeconds = 10;
    // An empty result tells the caller to use sliderValueOfCurrent, here 10 / 100 = 0.1.
    EXPECT_FALSE(rules.sliderEnded(0.5)) << "released past it: back to where playback is";
    EXPECT_DOUBLE_EQ(rules.sliderValueOfCurrent(), 0.1);

    rules.onTick(30.5); // the practice at 30 is shown
    EXPECT_EQ(rules.getNextPoint(), 90);
    // Second 80 was out of reach while 30 was the limit; with that practice shown, the limit is
    // 90.
    EXPECT_FALSE(rules.sliderChanging(0.8));

    // Pans: well before, near, and past the point.
    rules.currentPlayedSeconds = 31;
    auto far = rules.touchSpeed(0.5);
    ASSERT_TRUE(far.sliderValue);
    EXPECT_FALSE(far.nearPractice);
    // 0.882 of 100 is 88.2, which counts as second 89; 89 - 2 = 87 gives the 0.87 below.
    auto near = rules.touchSpeed(0.882); // target 89: within 2 s, held 2 s before the target
    ASSERT_TRUE(near.sliderValue);
    EXPECT_NEAR(*near.sliderValue, 0.87, 1e-9);
    EXPECT_TRUE(near.nearPractice);
    EXPECT_FALSE(rules.touchSpeed(0.9).sliderValue) << "at the point the slider stays";
}

TEST(PlayerRules, AFirstPointBeforeTheStartLeavesSeekingFree)
{
    auto rules = playing(100, {practiceAt(10, "a"), practiceAt(90, "b")}, 20);
    // Starting at 20 leaves the point at 10 behind, and that lifts the limit altogether: even 90,
    // still ahead, does not hold a drag to 99.
    EXPECT_EQ(rules.getNextPoint(), CoursewarePlaybackRules::kNoLimit);
    EXPECT_FALSE(rules.sliderChanging(0.99));
    EXPECT_EQ(tagOf(rules.onTick(90.3).practice), "b") << "the later practice still shows";
}

TEST(PlayerRules, WhatLeavingStores)
{
    struct Case
    {
        double played;
        double total;
        float stored;
    };
    // Less than a second from the end starts again next time.
    for (const Case &c : {Case{299.4, 300, 0}, Case{298.9, 300, 298.9f}, Case{300, 300, 0}}) {
        auto record = CourseAdditionalInfoModel::create();
        auto rules = playing(c.total, {});
        rules.playedSeconds = c.played;
        rules.currentPlayedSeconds = 120;
        EXPECT_TRUE(rules.savePlayedTime(record.get(), "n1"));
        EXPECT_FLOAT_EQ(float(record->getVideoPlayedSecondsWithNodeID("n1")), c.stored) << c.played;
        EXPECT_FLOAT_EQ(float(record->getLastPlayedSecondsWithNodeID("n1")), 120.0f);
    }

    // Leaving before playback started keeps the resume point of an earlier visit.
    auto record = CourseAdditionalInfoModel::create();
    record->setVidoPlayedSeconds(80, 75, "n1");
    // No duration and no ticks, just a resume point: saving must report false and leave the record
    // alone.
    CoursewarePlaybackRules notStarted;
    notStarted.lastPlayedSeconds = 75;
    EXPECT_FALSE(notStarted.savePlayedTime(record.get(), "n1"));
    EXPECT_EQ(record->getLastPlayedSecondsWithNodeID("n1"), 75);

    // After the completion reset nothing overwrites the record.
    auto done = playing(100, {});
    done.playedSeconds = 85;
    done.currentPlayedSeconds = 85;
    // Clears the resume point so the next visit starts from 0, but keeps the furthest second, 85.
    done.resetLastPlayTimeOnComplete(record.get(), "n1");
    EXPECT_EQ(record->getLastPlayedSecondsWithNodeID("n1"), 0);
    EXPECT_EQ(record->getVideoPlayedSecondsWithNodeID("n1"), 85);
    // Playback moving on to 95 must not bring a resume point back after the reset.
    done.currentPlayedSeconds = 95;
    EXPECT_FALSE(done.savePlayedTime(record.get(), "n1"));
    EXPECT_EQ(record->getLastPlayedSecondsWithNodeID("n1"), 0);
}

TEST(PlayerRules, TimeTexts)
{
    // The control bar has no hours field: 3725 s is 62 minutes and 5 seconds.
    EXPECT_EQ(PlayerControlView::getTimeStringWithSeconds(3725), "62:05");
    EXPECT_EQ(PlayerControlView::getTimeStringWithSeconds(7), "00:07");
    // The fast-forward view splits the same 3725 s into 1 hour, 2 minutes and 5 seconds.
    EXPECT_EQ(FastForwardInfoView::getTimeStringWithSeconds(3725), "01:02:05");
    EXPECT_EQ(FastForwardInfoView::getTimeStringWithSeconds(36000), "10:00:00");
}
