/*
 * Checks three small widgets: a star rating set by code, touch, keyboard or screen reader, a
 * progress bar, and a label with a line through its text. The star tests read the width of the
 * gold layer to see what is shown and a recording delegate to see what was reported. They keep
 * apart a rating set in code, which is stored but not reported, and one made by a person, which is
 * reported but not stored. Animation and touch timing run on a clock the tests move themselves.
 */
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/table/TablePrinters.h"
#include "platform/ui/UiTestSupport.h"

#include "platform/ui/Clock.h"
#include "platform/ui/Font.h"
#include "toolkit/widget/LPLabel.h"
#include "toolkit/widget/QZProgressView.h"
#include "toolkit/widget/StarRatingViewDelegate.h"
#include "toolkit/widget/VRStarRatingView.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Keeps every reported level in order, so a test can check how many reports came as well as their
// values.
struct Levels : StarRatingViewDelegate
{
    QList<float> levels;
    void starRatingView(VRStarRatingView *, float level) override { levels.append(level); }
};

struct StarFixture : ::testing::Test
{
    ScopedManualClock clock;
    View root{QRectF(0, 0, 375, 667)};
    VRStarRatingView *stars = new VRStarRatingView(QRectF(10, 10, 100, 20));
    Levels delegate;

    void SetUp() override
    {
        root.addSubview(stars);
        stars->setDelegate(&delegate);
    }

    // The gold stars are cut off at this width. The view is 100 wide, so each star is worth 20.
    double goldWidth() const { return stars->starForegroundView()->frame().width(); }
};

} // namespace

TEST_F(StarFixture, RatingsInCodeStayBetweenNoneAndAll)
{
    // Five stars side by side, gold over grey, all gold until rated.
    const QList<View *> grey = stars->starBackgroundView()->subviews();
    ASSERT_EQ(grey.size(), 5);
    EXPECT_EQ(grey[2]->frame(), QRectF(40, 0, 20, 20));
    EXPECT_EQ(goldWidth(), 100);
    EXPECT_TRUE(stars->starForegroundView()->clipsToBounds());

    struct Case
    {
        const char *what;
        // The cases run in order on the same stars. A value out of range must leave the width of
        // the case before, which is why the ignored ones repeat it.
        std::function<void()> apply;
        double width;
    };
    const Case cases[] = {
        {"half", [this] { stars->setRating(0.5f); }, 50},
        {"above 1 ignored", [this] { stars->setRating(1.2f); }, 50},
        {"below 0 ignored", [this] { stars->setRating(-0.1f); }, 50},
        {"three stars of five", [this] { stars->setStarLevel(3, false); }, 60},
        {"six stars ignored", [this] { stars->setStarLevel(6, false); }, 60},
        {"animated, at once as far as the view tells", [this] { stars->setRating(0.25f, true); }, 25},
    };
    for (const Case &c : cases) {
        c.apply();
        EXPECT_NEAR(goldWidth(), c.width, 1e-4) << c.what;
    }
    EXPECT_EQ(stars->totalStar(), 5);
    // None of the ratings set in code above reached the delegate.
    EXPECT_TRUE(delegate.levels.isEmpty());
}

TEST_F(StarFixture, TouchesRateInHundredthsAndTellTheDelegate)
{
    // Dragged past the right edge and lifted there: all five stars.
    UiTest::press(stars, QPointF(30, 10));
    UiTest::move(stars, QPointF(60, 10));
    UiTest::move(stars, QPointF(140, 10));
    UiTest::release(stars, QPointF(140, 10));
    // The press at 30 reports nothing, or the first level would be 1.5. The move to 60 gives 60 /
    // 100 * 5 = 3, and the move and the release at 140 together add a single report, held at 5.
    ASSERT_EQ(delegate.levels.size(), 2);
    EXPECT_FLOAT_EQ(delegate.levels[0], 3.0f);
    EXPECT_FLOAT_EQ(delegate.levels[1], 5.0f);
    EXPECT_EQ(goldWidth(), 100);

    clock.advance(1);
    delegate.levels.clear();
    UiTest::press(stars, QPointF(25, 10));
    UiTest::release(stars, QPointF(25, 10));
    ASSERT_EQ(delegate.levels.size(), 1);
    // A touch is not rounded to whole stars: 25 / 100 * 5 = 1.25.
    EXPECT_FLOAT_EQ(delegate.levels[0], 1.25f);
    EXPECT_EQ(goldWidth(), 25);
    // Touches leave the rating as the code set it.
    EXPECT_EQ(stars->rating(), 0.0f);

    // A point 33.3 % in rounds to 0.33 of the width.
    clock.advance(1);
    delegate.levels.clear();
    auto *wide = new VRStarRatingView(QRectF(0, 100, 300, 30));
    root.addSubview(wide);
    wide->setDelegate(&delegate);
    UiTest::press(wide, QPointF(100, 10));
    UiTest::release(wide, QPointF(100, 10));
    // 100 / 300 is rounded to 0.33 before use, so the level is 1.65 and the gold is 0.33 * 300 =
    // 99 wide. value(0) gives 0 for an empty list, so a missing report fails the check instead of
    // reading past the end.
    EXPECT_FLOAT_EQ(delegate.levels.value(0), 0.33f * 5);
    EXPECT_NEAR(wide->starForegroundView()->frame().width(), 99, 1e-3);
}

// A screen reader rates as a finger does: the stars are a slider from 0 to 5 by whole stars,
// set through its value or moved by its actions, and the arrows, Home and End move it from the
// keyboard; the delegate hears each level. Stars that take no touches only show their level.
TEST_F(StarFixture, TheKeyboardAndAScreenReaderRateAStarAtATime)
{
    // On a window: a reader sets only what a person sees.
    ControllerTest::Stage stage;
    // The stars move from the fixture's root to a window on the stage.
    stage.window()->addSubview(stars);
    stage.settle();
    ASSERT_TRUE(stars->isVisible());
    // Starts from no stars. Being set in code, this does not appear in the list of levels checked
    // further down.
    stars->setStarLevel(0, false);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(stars);
    ASSERT_NE(face, nullptr);
    stars->setAccessibilityLabel(QStringLiteral("课程内容"));
    EXPECT_EQ(face->role(), QAccessible::Slider);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("课程内容"));
    EXPECT_EQ(face->childCount(), 0) << "the stars are its value, not things of their own";
    QAccessibleValueInterface *value = face->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), 0);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 5);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 1);
    EXPECT_TRUE(stars->focusPolicy() & Qt::TabFocus);

    value->setCurrentValue(3);
    face->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 4);
    // A value from a reader is held to the range, so 9 becomes 5, whereas setStarLevel ignores a
    // number that is too high.
    value->setCurrentValue(9);
    EXPECT_EQ(goldWidth(), 100) << "beyond five stars: five";

    struct Step
    {
        Qt::Key key;
        double level;
    };
    // Right and Up add a star, Left and Down take one away, Home goes to 0 and End to 5. Each step
    // starts from the level the one before left.
    for (const Step &step : {Step{Qt::Key_Home, 0}, Step{Qt::Key_Right, 1}, Step{Qt::Key_Up, 2}, Step{Qt::Key_Left, 1},
                             Step{Qt::Key_End, 5}, Step{Qt::Key_Down, 4}}) {
        QTest::keyClick(stars, step.key);
        EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), step.level) << step.key;
    }
    // The first three levels come from the reader's set, its action and its value of 9, and the
    // other six from the keys.
    EXPECT_EQ(delegate.levels, (QList<float>{3, 4, 5, 0, 1, 2, 1, 5, 4}));
    EXPECT_EQ(stars->rating(), 0.0f) << "the rating itself changes only in code";

    // Shown only: read as the level it shows, and not set.
    stars->setUserInteractionEnabled(false);
    // Without a label of its own the name falls back to the level shown, which is 4 after the last
    // key.
    stars->setAccessibilityLabel(QString());
    EXPECT_EQ(face->role(), QAccessible::StaticText);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("4/5"));
    value->setCurrentValue(1);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 4);
    EXPECT_FALSE(face->state().focusable);
}

TEST(QZProgressView, JumpsInCodeOrMovesByTheKitsTimer)
{
    ScopedManualClock clock;
    QZProgressView bar(QRectF(0, 0, 200, 10));
    bar.setAnimate(true);
    // Without the second argument the bar jumps, even though animation is switched on.
    bar.setProgress(0.7);
    EXPECT_EQ(bar.progress(), 0.7);

    int finished = 0;
    // The callback belongs to animated changes: after a jump it does not run, not even once time
    // has passed.
    bar.setProgress(0.2, false, [&finished] { ++finished; });
    EXPECT_EQ(bar.progress(), 0.2);
    clock.advance(2);
    EXPECT_EQ(finished, 0);

    bar.setProgress(0.8, true, [&finished] { ++finished; });
    // The animated change has only begun, as the clock stands still. Two seconds are enough for it
    // to finish and call back once.
    EXPECT_LT(bar.progress(), 0.8);
    clock.advance(2);
    EXPECT_EQ(bar.progress(), 0.8);
    EXPECT_EQ(finished, 1);

    bar.setAnimate(false);
    // Switched off on the bar, animation does not happen even when the call asks for it.
    bar.setProgress(0.4, true);
    EXPECT_EQ(bar.progress(), 0.4);
    bar.setTxtProgress(QStringLiteral("40%"));
    EXPECT_EQ(bar.txtProgress(), QStringLiteral("40%"));
}

TEST(LPLabel, StrikesTheTextThroughWhereTheAlignmentPutsIt)
{
    LPLabel label(QRectF(0, 0, 200, 30));
    label.setText(QStringLiteral("12.5MB"));
    label.setFont(Font::systemFont(14));
    // Measured with the label's own font, so the expected places hold for any font on the machine.
    const double width = QFontMetricsF(label.font()).horizontalAdvance(label.text());
    struct Case
    {
        Qt::Alignment alignment;
        double x;
    };
    const Case cases[] = {
        {Qt::AlignLeft, 0},
        {Qt::AlignHCenter, (200 - width) / 2},
        {Qt::AlignRight, 200 - width},
    };
    EXPECT_TRUE(label.strikeThroughEnabled());
    for (const Case &c : cases) {
        label.setTextAlignment(c.alignment);
        // The line is as wide as the text, 1 high, and starts at half of the label's height: 30 /
        // 2 = 15.
        EXPECT_EQ(label.strikeThroughRect(label.bounds()), QRectF(c.x, 15, width, 1));
    }

    // Drawn in the strike colour across the middle.
    label.setTextAlignment(Qt::AlignHCenter);
    label.setStrikeThroughColor(Qt::red);
    // With invisible text, a red pixel can only come from the line.
    label.setTextColor(Qt::transparent);
    const QImage drawn = label.screenshot();
    // This comes to the middle of the label, about 100 of 200, whatever the text's width.
    const int middleX = int((200 - width) / 2 + width / 2);
    EXPECT_EQ(drawn.pixelColor(middleX, 15), QColor(Qt::red));
    label.setStrikeThroughEnabled(false);
    EXPECT_TRUE(label.strikeThroughRect(label.bounds()).isNull());
    // The label is drawn again, as the picture above was taken with the line on.
    EXPECT_NE(label.screenshot().pixelColor(middleX, 15), QColor(Qt::red));
}
