/*
 * Plays presses, moves and releases into a small view tree and checks which gesture recognizers
 * answer and with which states. Each test hangs recognizers on the fixture's root view or a child
 * of it; their actions append "name:state" entries to one log, which the test compares with the
 * expected sequence. Tap rows, long presses and swipe speed depend on time, so the tests move a
 * manual clock on by hand between touches. The log runs on through a test and must be cleared
 * before each new phase.
 */
#include "platform/ui/UiTestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/Clock.h"
#include "platform/ui/LongPressGestureRecognizer.h"
#include "platform/ui/PanGestureRecognizer.h"
#include "platform/ui/SwipeGestureRecognizer.h"
#include "platform/ui/TapGestureRecognizer.h"

#include <gtest/gtest.h>

namespace {

using State = GestureRecognizer::State;

QString stateName(State state)
{
    // No default label, so a compiler that checks enum switches can point out a state that has no
    // name here.
    switch (state) {
    case State::Possible:
        return QStringLiteral("possible");
    case State::Began:
        return QStringLiteral("began");
    case State::Changed:
        return QStringLiteral("changed");
    case State::Ended:
        return QStringLiteral("ended");
    case State::Cancelled:
        return QStringLiteral("cancelled");
    case State::Failed:
        return QStringLiteral("failed");
    }
    // Reached only by a value outside the cases above; the log entry then ends at its colon.
    return {};
}

// Tells the two ways a touch can finish for a view apart. The overrides do not pass the call on to
// View, and the entries go to this view's own log, not the fixture's.
class TouchLog : public View
{
public:
    using View::View;
    void touchesEnded(const Touch &) override { log.append(QStringLiteral("ended")); }
    void touchesCancelled(const Touch &) override { log.append(QStringLiteral("cancelled")); }
    QStringList log;
};

struct GestureFixture : ::testing::Test
{
    // Declared before root, so it is in place when root is built and is destroyed after it.
    ScopedManualClock clock;
    View root{QRectF(0, 0, 300, 300)};
    QStringList log;

    // The name is copied into the action, but the state is read when the action runs, so one
    // action logs "pan:began" and later "pan:ended". It holds the fixture by pointer and must not
    // run after the fixture is gone.
    GestureRecognizer::Action record(const QString &name)
    {
        return [this, name](GestureRecognizer *recognizer) { log.append(name + QLatin1Char(':') + stateName(recognizer->state())); };
    }
    // Far enough in time that the next click counts as a new tap.
    void pause() { clock.advance(1.0); }
};

} // namespace

TEST_F(GestureFixture, TapsCountInARowAndTheDeepestViewWins)
{
    // Covers 50 to 150 of root both ways, so root's own (10, 10) lies outside it.
    auto *inner = new View(QRectF(50, 50, 100, 100));
    root.addSubview(inner);
    root.addGestureRecognizer(new TapGestureRecognizer(nullptr, record(QStringLiteral("outer"))));
    inner->addGestureRecognizer(new TapGestureRecognizer(nullptr, record(QStringLiteral("single"))));
    auto *twice = new TapGestureRecognizer(nullptr, record(QStringLiteral("double")));
    twice->setNumberOfTapsRequired(2);
    inner->addGestureRecognizer(twice);

    UiTest::click(inner, QPointF(10, 10));
    // Close enough in time and place to count as a row. The single tap does not wait for the
    // double: it reports both clicks, and the double follows on the second.
    clock.advance(0.1);
    UiTest::click(inner, QPointF(12, 10));
    EXPECT_EQ(log, (QStringList{QStringLiteral("single:ended"), QStringLiteral("single:ended"), QStringLiteral("double:ended")}));

    // Outside the inner view the outer one taps; taps too far apart never make a double.
    log.clear();
    pause();
    UiTest::click(&root, QPointF(10, 10));
    pause();
    UiTest::click(inner, QPointF(10, 10));
    pause();
    UiTest::click(inner, QPointF(10, 10));
    EXPECT_EQ(log, (QStringList{QStringLiteral("outer:ended"), QStringLiteral("single:ended"), QStringLiteral("single:ended")}));

    // A finger that wanders is not tapping.
    log.clear();
    pause();
    UiTest::drag(inner, QPointF(10, 10), QPointF(40, 10));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(GestureFixture, DelegatesAndControlsHaveTheirSay)
{
    auto *button = new Button(QRectF(0, 0, 100, 44));
    root.addSubview(button);
    int pressed = 0;
    button->addTarget(nullptr, Control::TouchUpInside, [&](Control *) { ++pressed; });
    auto *tap = new TapGestureRecognizer(nullptr, record(QStringLiteral("tap")));
    root.addGestureRecognizer(tap);

    // A tap on a button inside is the button's.
    UiTest::click(button);
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(log.isEmpty());

    QObject owner;
    bool receive = false;
    bool begin = false;
    // Both answers are read through references, so each round below changes them without setting a
    // new delegate.
    tap->setDelegate(&owner, {[&](GestureRecognizer *, const Touch &) { return receive; },
                              [&](GestureRecognizer *) { return begin; }});
    // The first pair refuses the touch, the second takes it but refuses to begin; only the last
    // allows both, so three clicks leave one entry.
    const QList<std::pair<bool, bool>> answers{{false, true}, {true, false}, {true, true}};
    for (const auto &[receives, begins] : answers) {
        receive = receives;
        begin = begins;
        pause();
        UiTest::click(&root, QPointF(200, 200));
    }
    EXPECT_EQ(log, QStringList{QStringLiteral("tap:ended")});

    // Disabled, or taken away, it hears nothing.
    log.clear();
    tap->setEnabled(false);
    pause();
    UiTest::click(&root, QPointF(200, 200));
    // Enabled again before removal, so that the silence after the next click comes from the
    // removal alone.
    tap->setEnabled(true);
    root.removeGestureRecognizer(tap);
    pause();
    UiTest::click(&root, QPointF(200, 200));
    EXPECT_TRUE(log.isEmpty());
    // Removal leaves the QObject parent in place, so root still deletes the recognizer.
    EXPECT_EQ(tap->parent(), &root);
}

TEST_F(GestureFixture, LongPressWaitsForItsTime)
{
    auto *press = new LongPressGestureRecognizer(nullptr, record(QStringLiteral("long")));
    press->setMinimumPressDuration(0.8);
    root.addGestureRecognizer(press);

    UiTest::press(&root, QPointF(100, 100));
    clock.advance(0.79);
    EXPECT_TRUE(log.isEmpty());
    // Reaches the 0.8 seconds exactly, which is enough. The press begins from the clock alone,
    // with no new touch event.
    clock.advance(0.01);
    EXPECT_EQ(log, QStringList{QStringLiteral("long:began")});
    // After the press has begun, even a move of 50 is a change and does not end it.
    UiTest::move(&root, QPointF(150, 100));
    UiTest::release(&root, QPointF(150, 100));
    EXPECT_EQ(log, (QStringList{QStringLiteral("long:began"), QStringLiteral("long:changed"), QStringLiteral("long:ended")}));

    // Lifted early, or moved away first: nothing.
    log.clear();
    pause();
    UiTest::press(&root, QPointF(100, 100));
    clock.advance(0.5);
    UiTest::release(&root, QPointF(100, 100));
    pause();
    UiTest::press(&root, QPointF(100, 100));
    UiTest::move(&root, QPointF(130, 100));
    // Well past 0.8 seconds with the finger still down, so it is the earlier move of 30 that rules
    // the press out, not a lack of time.
    clock.advance(1.0);
    UiTest::release(&root, QPointF(130, 100));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(GestureFixture, PanFollowsTheFingerAndTakesTheTouchFromTheView)
{
    auto *target = new TouchLog(QRectF(0, 0, 300, 300));
    root.addSubview(target);
    auto *pan = new PanGestureRecognizer(nullptr, record(QStringLiteral("pan")));
    root.addGestureRecognizer(pan);
    QList<QPointF> translations;
    // Runs beside the recording action, once per report, so the first and last translations belong
    // to began and ended.
    pan->addTarget(nullptr, [&](GestureRecognizer *) { translations.append(pan->translationInView(&root)); });

    UiTest::press(target, QPointF(100, 100));
    // A move of 5 is too small to begin a pan.
    UiTest::move(target, QPointF(105, 100));
    EXPECT_TRUE(log.isEmpty());
    clock.advance(0.05);
    UiTest::move(target, QPointF(130, 100));
    clock.advance(0.05);
    UiTest::move(target, QPointF(160, 120));
    UiTest::release(target, QPointF(160, 120));
    EXPECT_EQ(log, (QStringList{QStringLiteral("pan:began"), QStringLiteral("pan:changed"), QStringLiteral("pan:ended")}));
    // Counted from the press at (100, 100), not from where the pan began: 130 - 100 = 30, with the
    // first 5 included. The last is (160 - 100, 120 - 100) = (60, 20).
    EXPECT_EQ(translations.first(), QPointF(30, 0));
    EXPECT_EQ(translations.last(), QPointF(60, 20));
    EXPECT_GT(pan->velocityInView(&root).x(), 0);
    // The view under the finger hears that its touch was taken, and not that it ended.
    EXPECT_EQ(target->log, QStringList{QStringLiteral("cancelled")});

    // A plain click stays the view's.
    target->log.clear();
    pause();
    UiTest::click(target, QPointF(10, 10));
    EXPECT_EQ(target->log, QStringList{QStringLiteral("ended")});
}

TEST_F(GestureFixture, SwipesGoOnlyTheAllowedWays)
{
    auto *swipe = new SwipeGestureRecognizer(nullptr, record(QStringLiteral("swipe")));
    swipe->setDirection(SwipeGestureRecognizer::Up | SwipeGestureRecognizer::Down);
    root.addGestureRecognizer(swipe);
    struct Case
    {
        QPointF to;
        double seconds;
        bool recognized;
    };
    // Every touch starts at (150, 150). Up covers 90 in 0.1 seconds, or 900 a second; the slow
    // case covers the same 90 in 0.8, about 112 a second.
    const QList<Case> cases{
        {{150, 60}, 0.1, true},   // up
        {{150, 240}, 0.1, true},  // down
        {{240, 150}, 0.1, false}, // right
        {{150, 60}, 0.8, false},  // too slow
        {{200, 100}, 0.1, false}, // diagonal
    };
    for (const Case &c : cases) {
        log.clear();
        pause();
        UiTest::press(&root, QPointF(150, 150));
        // Time passes before the single move, so the whole distance takes c.seconds.
        clock.advance(c.seconds);
        UiTest::move(&root, c.to);
        UiTest::release(&root, c.to);
        // One entry for a recognized swipe: it reports once, without the began and changed steps
        // of a pan.
        EXPECT_EQ(log.size(), c.recognized ? 1 : 0) << c.to.x() << "," << c.to.y();
    }
}
