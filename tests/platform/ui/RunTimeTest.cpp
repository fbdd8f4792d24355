/*
 * Exercises the run-time helpers under the views: delayed calls, timers, waiting on the run loop,
 * values attached to objects, and string lookup. The timing tests hold a ScopedManualClock and
 * advance it by hand, so due times are checked without real waiting. The other tests cover
 * lifetime and fallback: stored values go with their object, and a string without a translation
 * comes back as its key.
 */
#include "common/TestSupport.h"
#include "platform/PropertyList.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Delayed.h"
#include "platform/ui/RunLoop.h"
#include "platform/ui/SideStorage.h"
#include "platform/ui/StringTable.h"
#include "platform/ui/Timer.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

#include <memory>

TEST(Delayed, RunsInTimeUnlessCancelledOrItsTargetIsGone)
{
    ScopedManualClock clock;
    QStringList log;
    QObject target;
    auto doomed = std::make_unique<QObject>();
    Delayed::performAfter(&target, 0.2, [&] { log.append(QStringLiteral("toggle")); });
    Delayed::performAfter(&target, 0.5, [&] { log.append(QStringLiteral("late")); });
    Delayed::performAfter(doomed.get(), 0.1, [&] { log.append(QStringLiteral("doomed")); });
    EXPECT_EQ(Delayed::pendingCount(&target), 2);
    doomed.reset();

    // This passes the 0.1 at which the doomed call was due, so the empty log also shows that a
    // call is dropped with its target.
    clock.advance(0.19);
    EXPECT_TRUE(log.isEmpty());
    // The steps add up to 0.2, so a call runs when its delay is reached, not at some later step.
    clock.advance(0.01);
    EXPECT_EQ(log, QStringList{QStringLiteral("toggle")});
    EXPECT_EQ(Delayed::pendingCount(&target), 1);

    // A double tap calls off the single tap's pending toggle.
    Delayed::cancelPending(&target);
    EXPECT_EQ(Delayed::pendingCount(&target), 0);
    // Takes the clock well past 0.5, where the cancelled call would have run.
    clock.advance(1);
    EXPECT_EQ(log, QStringList{QStringLiteral("toggle")});
}

TEST(Timer, FiresOnceOrOnABeatUntilInvalidated)
{
    ScopedManualClock clock;
    QObject context;
    int once = 0;
    int beats = 0;
    // QPointer turns null when the timer is destroyed, which lets the test look at timers it does
    // not own after they have finished.
    QPointer<Timer> single = Timer::scheduled(2.0, false, &context, [&](Timer *) { ++once; });
    QPointer<Timer> repeating = Timer::scheduled(0.5, true, &context, [&](Timer *timer) {
        if (++beats == 3)
            timer->invalidate();
    });
    // One step spans the beats at 0.5 and 1.0, and both must be delivered, not merged into one.
    clock.advance(1.0);
    EXPECT_EQ(beats, 2);
    EXPECT_EQ(once, 0);
    // The third beat, at 1.5, invalidates the timer from inside its own callback; the beat at 2.0
    // falls in the same step and must not come.
    clock.advance(1.0);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(beats, 3);
    clock.advance(5.0);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(beats, 3);
    EXPECT_FALSE(single->isValid());
    QCoreApplication::processEvents();
    // processEvents may leave deferred deletions in the queue, so they are flushed by type before
    // the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(single.isNull());
    EXPECT_TRUE(repeating.isNull());

    // A timer goes with its context.
    int orphaned = 0;
    auto owner = std::make_unique<QObject>();
    Timer::scheduled(0.1, true, owner.get(), [&](Timer *) { ++orphaned; });
    owner.reset();
    clock.advance(1);
    EXPECT_EQ(orphaned, 0);
}

TEST(RunLoop, WaitingMovesTheManualClockAndServesTimers)
{
    ScopedManualClock clock;
    bool fired = false;
    // A null context is accepted: the timer is then tied to no object's lifetime.
    Timer::scheduled(1.0, false, nullptr, [&](Timer *) { fired = true; });
    RunLoop::waitOnRunLoop(1.0);
    EXPECT_TRUE(fired);
    EXPECT_DOUBLE_EQ(clock.now(), 1.0);
}

TEST(SideStorage, KeepsNamedValuesForTheObjectsLifetime)
{
    auto object = std::make_unique<QObject>();
    // The shared pointer serves as a probe: its use count tells whether the storage still holds a
    // copy.
    auto counter = std::make_shared<int>(7);
    SideStorage::setValue(object.get(), QStringLiteral("count"), counter);
    SideStorage::setValue(object.get(), QStringLiteral("name"), QStringLiteral("tag"));
    ASSERT_NE(SideStorage::find<QString>(object.get(), QStringLiteral("name")), nullptr);
    EXPECT_EQ(*SideStorage::find<QString>(object.get(), QStringLiteral("name")), QStringLiteral("tag"));
    // A value of another type reads as none.
    EXPECT_EQ(SideStorage::find<int>(object.get(), QStringLiteral("name")), nullptr);
    EXPECT_FALSE(SideStorage::contains(nullptr, QStringLiteral("name")));
    SideStorage::remove(object.get(), QStringLiteral("name"));
    EXPECT_FALSE(SideStorage::contains(object.get(), QStringLiteral("name")));

    // One reference is the test's and one the storage's; destroying the object must release the
    // second.
    EXPECT_EQ(counter.use_count(), 2);
    object.reset();
    EXPECT_EQ(counter.use_count(), 1);
}

TEST(StringTable, FallsBackToTheKey)
{
    TempBundle bundle;
    PropertyList::writeFile(QDir(bundle.path()).filePath(QStringLiteral("Localizable.plist")),
                            QVariantMap{{QStringLiteral("Done"), QStringLiteral("完成")}, {QStringLiteral("Empty"), QString()}});
    // The lookups below depend on this reload to take in the file just written.
    StringTable::reload();
    EXPECT_EQ(StringTable::localizedString(QStringLiteral("Done")), QStringLiteral("完成"));
    EXPECT_EQ(StringTable::localizedString(QStringLiteral("Dismiss")), QStringLiteral("Dismiss"));
    // An entry that is present but empty counts as missing, so the key is shown and not a blank.
    EXPECT_EQ(StringTable::localizedString(QStringLiteral("Empty")), QStringLiteral("Empty"));
    // The second argument steers the lookup away from the entry in Localizable.plist, so the key
    // comes back and not its translation.
    EXPECT_EQ(StringTable::localizedString(QStringLiteral("Done"), QStringLiteral("Other")), QStringLiteral("Done"));
    StringTable::reload();
}
