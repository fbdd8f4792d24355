#include "platform/ui/Animator.h"
#include "platform/ui/Clock.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

#include <optional>

TEST(Animator, ViewsTakeNewValuesAtOnceWhileTheDrawingMoves)
{
    ScopedManualClock clock;
    View root(QRectF(0, 0, 375, 667));
    auto *view = new View(QRectF(0, 0, 100, 100));
    root.addSubview(view);
    std::optional<bool> finished;

    Animator::animate(
        1.0, [&] {
            view->setFrame(QRectF(200, 0, 100, 100));
            view->setAlpha(0);
        },
        [&](bool done) { finished = done; }, Animator::Curve::Linear);
    EXPECT_EQ(view->frame(), QRectF(200, 0, 100, 100));
    EXPECT_EQ(view->alpha(), 0.0);
    EXPECT_EQ(view->presentationFrame(), QRectF(0, 0, 100, 100));

    clock.advance(0.5);
    EXPECT_NEAR(view->presentationFrame().x(), 100, 2);
    EXPECT_NEAR(view->presentationAlpha(), 0.5, 0.02);
    EXPECT_NEAR(view->geometry().x(), 100, 2);
    EXPECT_FALSE(finished);

    clock.advance(0.5);
    EXPECT_EQ(finished, std::optional<bool>(true));
    EXPECT_EQ(view->presentationFrame(), QRectF(200, 0, 100, 100));
    EXPECT_EQ(view->geometry().x(), 200);
}

TEST(Animator, StoppedAnimationsReportNotFinished)
{
    ScopedManualClock clock;
    View view(QRectF(0, 0, 10, 10));
    QList<bool> results;
    auto completion = [&](bool done) { results.append(done); };

    // Set again outside an animation: the animation of that value stops.
    Animator::animate(1.0, [&] { view.setAlpha(0.5); }, completion);
    view.setAlpha(0.2);
    EXPECT_EQ(results, QList<bool>{false});
    EXPECT_EQ(view.presentationAlpha(), 0.2);

    // Removed: completion NO at once.
    Animator::animate(1.0, [&] { view.setCenter(QPointF(50, 50)); }, completion);
    EXPECT_TRUE(Animator::hasAnimations(&view));
    Animator::removeAllAnimations(&view);
    EXPECT_EQ(results, (QList<bool>{false, false}));
    EXPECT_EQ(view.presentationFrame(), view.frame());

    // Nothing to move: completion YES at the next step of time.
    Animator::animate(1.0, [] {}, completion);
    clock.advance(0);
    EXPECT_EQ(results, (QList<bool>{false, false, true}));

    // A new animation of the same value takes over from where the drawing is.
    view.setFrame(QRectF(0, 0, 10, 10));
    Animator::animate(1.0, [&] { view.setFrame(QRectF(100, 0, 10, 10)); }, completion, Animator::Curve::Linear);
    clock.advance(0.5);
    Animator::animate(1.0, [&] { view.setFrame(QRectF(0, 0, 10, 10)); }, completion, Animator::Curve::Linear);
    EXPECT_EQ(results.last(), false);
    EXPECT_NEAR(view.presentationFrame().x(), 50, 2);
    clock.advance(1.0);
    EXPECT_EQ(results.last(), true);
    EXPECT_EQ(view.presentationFrame().x(), 0.0);
}

TEST(Animator, ValuesKeyframesAndTransitionsRunOnTheClock)
{
    ScopedManualClock clock;
    QObject owner;
    QList<double> values;
    bool valueDone = false;
    Animator::animateValue(&owner, 0.3, 10, 20, [&](double v) { values.append(v); }, [&](bool done) { valueDone = done; });
    clock.advance(0.3);
    EXPECT_TRUE(valueDone);
    EXPECT_EQ(values.first(), 10.0);
    EXPECT_EQ(values.last(), 20.0);

    // Four frames over 0.4 s: each reached at its quarter.
    QList<double> shifts;
    Animator::animateKeyframes(&owner, 0.4, {-20, -10, -5, 0}, [&](double v) { shifts.append(v); });
    clock.advance(0.2);
    EXPECT_DOUBLE_EQ(shifts.last(), -10);
    clock.advance(0.2);
    EXPECT_DOUBLE_EQ(shifts.last(), 0);

    // A reveal keeps a hidden view drawn until it has slid away.
    View root(QRectF(0, 0, 375, 667));
    auto *sheet = new View(QRectF(0, 0, 375, 667));
    root.addSubview(sheet);
    QStringList calls;
    sheet->setHidden(true);
    Animator::transition(
        sheet, Animator::TransitionType::Reveal, Animator::TransitionDirection::FromBottom, 0.25,
        [&] { calls.append(QStringLiteral("started")); },
        [&](bool done) { calls.append(done ? QStringLiteral("stopped") : QStringLiteral("interrupted")); });
    EXPECT_FALSE(sheet->QWidget::isHidden());
    clock.advance(0.125);
    EXPECT_EQ(calls, QStringList{QStringLiteral("started")});
    EXPECT_LT(sheet->presentationFrame().y(), -100);
    clock.advance(0.125);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("started"), QStringLiteral("stopped")}));
    EXPECT_TRUE(sheet->QWidget::isHidden());
    EXPECT_EQ(sheet->presentationFrame(), sheet->frame());

    // Gone owners stop their animations.
    auto shortLived = std::make_unique<QObject>();
    int calls2 = 0;
    Animator::animateValue(shortLived.get(), 1, 0, 1, [&](double) { ++calls2; });
    shortLived.reset();
    clock.advance(1);
    EXPECT_EQ(calls2, 1);
}

// A step callback that stops animations, its own included, or sets a value outside an
// animation (as a scroll step that corrects an offset does) leaves the step it runs in
// sound: removed tracks are not stepped again and each completion runs once, with NO.
TEST(Animator, CallbacksMayRemoveTracksTheRunningStepStillWalks)
{
    ScopedManualClock clock;
    View view(QRectF(0, 0, 10, 10));
    QObject first;
    QObject second;
    QList<bool> firstDone;
    QList<bool> secondDone;
    int secondSteps = 0;
    int firstSteps = 0;
    Animator::animateValue(
        &first, 1.0, 0, 1,
        [&](double) {
            if (++firstSteps < 2)
                return;
            Animator::removeAllAnimations(&second);
            Animator::removeAllAnimations(&first);
            view.setAlpha(0.3);
        },
        [&](bool done) { firstDone.append(done); });
    Animator::animateValue(&second, 1.0, 0, 1, [&](double) { ++secondSteps; },
                           [&](bool done) { secondDone.append(done); });
    Animator::animate(1.0, [&] { view.setAlpha(0.5); }, [&](bool done) { firstDone.append(done); });
    const int stepsBefore = secondSteps;

    clock.advance(0.1);
    EXPECT_EQ(secondSteps, stepsBefore) << "removed before its turn in the step";
    EXPECT_EQ(firstDone, (QList<bool>{false, false}));
    EXPECT_EQ(secondDone, QList<bool>{false});
    EXPECT_FALSE(Animator::hasAnimations(&first));
    EXPECT_FALSE(Animator::hasAnimations(&view));
    clock.advance(1.0);
    EXPECT_EQ(secondSteps, stepsBefore);
    EXPECT_EQ(secondDone.size(), 1);
}
