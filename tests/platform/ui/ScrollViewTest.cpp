#include "platform/ui/UiTestSupport.h"

#include "platform/ui/Button.h"
#include "platform/ui/Clock.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/WheelPassOn.h"

#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

struct ScrollFixture : ::testing::Test
{
    ScopedManualClock clock;
    View root{QRectF(0, 0, 375, 667)};
    ScrollView *scroll = nullptr;
    QStringList calls;
    int scrolls = 0;
    QObject owner;

    void SetUp() override
    {
        scroll = new ScrollView(QRectF(0, 0, 300, 400));
        scroll->setContentSize(QSizeF(300, 1200));
        root.addSubview(scroll);
        ScrollView::Delegate delegate;
        delegate.didScroll = [this](ScrollView *) { ++scrolls; };
        delegate.willBeginDragging = [this](ScrollView *) { calls.append(QStringLiteral("willBeginDragging")); };
        delegate.willEndDragging = [this](ScrollView *, const QPointF &, QPointF *) {
            calls.append(QStringLiteral("willEndDragging"));
        };
        delegate.didEndDragging = [this](ScrollView *, bool decelerate) {
            calls.append(decelerate ? QStringLiteral("didEndDragging(decelerate)") : QStringLiteral("didEndDragging"));
        };
        delegate.willBeginDecelerating = [this](ScrollView *) { calls.append(QStringLiteral("willBeginDecelerating")); };
        delegate.didEndDecelerating = [this](ScrollView *) { calls.append(QStringLiteral("didEndDecelerating")); };
        delegate.didEndScrollingAnimation = [this](ScrollView *) { calls.append(QStringLiteral("didEndScrollingAnimation")); };
        scroll->setDelegate(&owner, delegate);
    }

    // A finger dragged over the scroll view in even steps of time.
    void dragBy(const QPointF &from, const QPointF &by, double seconds, int steps = 6)
    {
        UiTest::press(scroll, from + scroll->contentOffset());
        const QPointF start = from;
        for (int i = 1; i <= steps; ++i) {
            clock.advance(seconds / steps);
            UiTest::move(scroll, start + by * (double(i) / steps) + scroll->contentOffset());
        }
        UiTest::release(scroll, start + by + scroll->contentOffset());
    }
};

} // namespace

TEST_F(ScrollFixture, OffsetsInCodeReportScrollingAndAnimatedOnesTheirEnd)
{
    auto *row = new View(QRectF(0, 500, 300, 44));
    scroll->addSubview(row);
    scroll->setContentOffset(QPointF(0, 450));
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(scroll->bounds().topLeft(), QPointF(0, 450));
    EXPECT_EQ(row->geometry().top(), 50);
    EXPECT_EQ(row->convertPointTo(QPointF(0, 0), &root), QPointF(0, 50));

    scroll->setContentOffset(QPointF(0, 100), true);
    clock.advance(ScrollView::animationDuration / 2);
    EXPECT_GT(scroll->contentOffset().y(), 100);
    EXPECT_LT(scroll->contentOffset().y(), 450);
    EXPECT_TRUE(calls.isEmpty());
    clock.advance(ScrollView::animationDuration);
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 100));
    EXPECT_EQ(calls, QStringList{QStringLiteral("didEndScrollingAnimation")});
    EXPECT_GT(scrolls, 3);

    // Limits and insets.
    scroll->setContentInset(QMarginsF(0, 64, 0, 49));
    EXPECT_EQ(scroll->minimumContentOffset(), QPointF(0, -64));
    EXPECT_EQ(scroll->maximumContentOffset(), QPointF(0, 1200 + 49 - 400));
    scroll->scrollRectToVisible(QRectF(0, 1000, 300, 44), false);
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 1044 + 49 - 400));
    scroll->scrollRectToVisible(QRectF(0, 0, 300, 44), false);
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, -64));
}

// Content that shrinks under the offset (a list reloaded to its first page after it was paged
// on) leaves the view at the new end, not over empty space; a pull past the top stays.
TEST_F(ScrollFixture, ContentThatShrinksBelowTheOffsetBringsTheOffsetBack)
{
    scroll->setContentOffset(QPointF(0, 700));
    scroll->setContentSize(QSizeF(300, 600));
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 200));
    scroll->setContentSize(QSizeF(300, 300));
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0));
    scroll->setContentSize(QSizeF(300, 1200));
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0)) << "growing content keeps the offset";
    scroll->setContentOffset(QPointF(0, -60));
    scroll->setContentSize(QSizeF(300, 800));
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, -60)) << "a refresh header pulled into view stays";
}

TEST_F(ScrollFixture, DragsGlideOnAndReportTheirRest)
{
    dragBy(QPointF(150, 300), QPointF(0, -200), 0.2);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("willBeginDragging"), QStringLiteral("willEndDragging"),
                                  QStringLiteral("didEndDragging(decelerate)"), QStringLiteral("willBeginDecelerating")}));
    EXPECT_TRUE(scroll->isDecelerating());
    const double released = scroll->contentOffset().y();
    EXPECT_GE(released, 190);
    clock.advance(3);
    EXPECT_EQ(calls.last(), QStringLiteral("didEndDecelerating"));
    EXPECT_FALSE(scroll->isDecelerating());
    EXPECT_GT(scroll->contentOffset().y(), released);
    EXPECT_LE(scroll->contentOffset().y(), 800);

    // A slow drag past the top bounces back; a finger held still at the end does not glide.
    calls.clear();
    scroll->setContentOffset(QPointF(0, 0));
    UiTest::press(scroll, QPointF(150, 100));
    clock.advance(0.1);
    UiTest::move(scroll, QPointF(150, 160));
    EXPECT_EQ(scroll->contentOffset().y(), -30.0);
    clock.advance(0.5);
    UiTest::move(scroll, QPointF(150, 160));
    UiTest::release(scroll, QPointF(150, 160));
    clock.advance(1);
    EXPECT_EQ(scroll->contentOffset().y(), 0.0);
    EXPECT_EQ(calls.last(), QStringLiteral("didEndDecelerating"));

    // Without bouncing the content stops at the edge; held still, there is nothing to glide.
    calls.clear();
    scroll->setBounces(false);
    UiTest::press(scroll, QPointF(150, 100));
    clock.advance(0.1);
    UiTest::move(scroll, QPointF(150, 160));
    clock.advance(0.5);
    UiTest::move(scroll, QPointF(150, 160));
    UiTest::release(scroll, QPointF(150, 160));
    EXPECT_EQ(scroll->contentOffset().y(), 0.0);
    EXPECT_EQ(calls.last(), QStringLiteral("didEndDragging"));
}

TEST_F(ScrollFixture, PagingSnapsToAWholePage)
{
    scroll->setContentSize(QSizeF(900, 400));
    scroll->setPagingEnabled(true);
    struct Case
    {
        double by;
        double seconds;
        double page;
    };
    const QList<Case> cases{
        {-100, 1.0, 0}, // slow and short: back
        {-200, 1.0, 1}, // past half way
        {-60, 0.05, 2}, // a quick flick goes on a page
        {80, 0.05, 1},  // and back
        {-290, 0.05, 2},
        {-290, 0.05, 2}, // never past the last page
    };
    for (const Case &c : cases) {
        dragBy(QPointF(200, 200), QPointF(c.by, 0), c.seconds);
        clock.advance(1);
        EXPECT_EQ(scroll->contentOffset(), QPointF(c.page * 300, 0)) << c.by;
    }
}

TEST_F(ScrollFixture, TakesTheTouchFromAButtonOnceItDrags)
{
    auto *button = new Button(QRectF(50, 50, 200, 100));
    scroll->addSubview(button);
    int pressed = 0;
    button->addTarget(nullptr, Control::TouchUpInside, [&](Control *) { ++pressed; });
    UiTest::click(button);
    EXPECT_EQ(pressed, 1);
    clock.advance(1);
    UiTest::drag(button, QPointF(100, 80), QPointF(100, 20));
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_GT(scroll->contentOffset().y(), 0);
}

TEST_F(ScrollFixture, ZoomsTheNamedView)
{
    auto *picture = new View(QRectF(0, 0, 300, 400));
    scroll->addSubview(picture);
    scroll->setContentSize(QSizeF(300, 400));
    scroll->setMinimumZoomScale(0.5);
    scroll->setMaximumZoomScale(3);
    QList<double> ended;
    ScrollView::Delegate delegate;
    delegate.viewForZooming = [picture](ScrollView *) { return picture; };
    delegate.didEndZooming = [&](ScrollView *, View *, double scale) { ended.append(scale); };
    scroll->setDelegate(&owner, delegate);

    scroll->setZoomScale(2);
    EXPECT_EQ(scroll->zoomScale(), 2.0);
    EXPECT_EQ(scroll->contentSize(), QSizeF(600, 800));
    EXPECT_EQ(picture->frame(), QRectF(0, 0, 600, 800));
    EXPECT_EQ(picture->bounds(), QRectF(0, 0, 300, 400));
    // Zoomed about the middle: the middle of the picture stays in the middle.
    EXPECT_EQ(scroll->contentOffset(), QPointF(150, 200));
    scroll->setZoomScale(10);
    EXPECT_EQ(scroll->zoomScale(), 3.0);

    scroll->zoomToRect(QRectF(0, 0, 150, 200), true);
    clock.advance(1);
    EXPECT_EQ(scroll->zoomScale(), 2.0);
    EXPECT_EQ(scroll->contentOffset(), QPointF(0, 0));
    EXPECT_EQ(ended, QList<double>{2.0});

    // Ctrl with the wheel stands in for a pinch.
    QWheelEvent wheel(QPointF(150, 200), scroll->mapToGlobal(QPointF(150, 200)), QPoint(), QPoint(0, -480), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(scroll, &wheel);
    EXPECT_DOUBLE_EQ(scroll->zoomScale(), 0.5);
    EXPECT_EQ(ended.last(), 0.5);
    EXPECT_EQ(picture->frame().size(), QSizeF(150, 200));
}

// Content that takes the wheel but has nothing to scroll (a web page in a row) leaves the turn
// to the list holding it: over the content itself, over what it holds, and over a widget it
// makes afterwards, as a web page makes its drawing surface with its first picture.
TEST_F(ScrollFixture, TheWheelOverContentThatPassesItOnTurnsTheListHoldingIt)
{
    auto *row = new View(QRectF(0, 100, 300, 200));
    scroll->addSubview(row);
    auto *content = new View(QRectF(0, 0, 300, 180));
    row->addSubview(content);
    // Takes every wheel, as the web engine's surface does.
    struct Swallower : QWidget
    {
        using QWidget::QWidget;
        void wheelEvent(QWheelEvent *event) override { event->accept(); }
    };
    auto *early = new Swallower(content);
    early->setGeometry(0, 0, 300, 90);
    WheelPassOn::install(content);
    auto *late = new Swallower(early);
    late->setGeometry(0, 0, 300, 90);

    double offset = scroll->contentOffset().y();
    for (QWidget *under : std::initializer_list<QWidget *>{content, early, late}) {
        SCOPED_TRACE(under->metaObject()->className());
        QWheelEvent wheel(QPointF(10, 10), under->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(under, &wheel);
        EXPECT_GT(scroll->contentOffset().y(), offset);
        offset = scroll->contentOffset().y();
    }
}
