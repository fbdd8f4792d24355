#include "platform/ui/UiTestSupport.h"

#include "common/HeldThreadPool.h"
#include "platform/ui/Clock.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewDropShadow.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Records what the view layer calls on it.
class ProbeView : public View
{
public:
    using View::View;

    void layoutSubviews() override
    {
        ++layouts;
        if (log)
            log->append(name);
    }
    void touchesEnded(const Touch &touch) override
    {
        endedAt.append(touch.locationInView(this));
        tapCounts.append(touch.tapCount);
    }

    int layouts = 0;
    QString name;
    QStringList *log = nullptr;
    QList<QPointF> endedAt;
    QList<int> tapCounts;
};

QRect roundedEdges(const QRectF &frame)
{
    const int left = int(std::lround(frame.left()));
    const int top = int(std::lround(frame.top()));
    return QRect(left, top, int(std::lround(frame.right())) - left, int(std::lround(frame.bottom())) - top);
}

} // namespace

TEST(View, KeepsFractionalFramesAsSetAndSitsOnTheRoundedFrame)
{
    const QList<QRectF> frames{
        {0, 0, 106.67, 137.5},
        {3.75, 20.25, 300, 44},
        {-10.5, 64, 0.4, 1e-3},
        {1.0 / 3.0, 2.0 / 3.0, 375, 667},
    };
    View superview(QRectF(0, 0, 375, 667));
    for (const QRectF &frame : frames) {
        auto *view = new View(frame);
        superview.addSubview(view);
        EXPECT_EQ(view->frame().x(), frame.x());
        EXPECT_EQ(view->frame().y(), frame.y());
        EXPECT_EQ(view->frame().width(), frame.width());
        EXPECT_EQ(view->frame().height(), frame.height());
        EXPECT_EQ(view->bounds(), QRectF(QPointF(0, 0), frame.size()));
        EXPECT_EQ(view->geometry(), roundedEdges(frame)) << frame.x();
    }
}

TEST(View, CentreAndTranslationMoveTheFrameButNotTheBounds)
{
    View view(QRectF(10, 20, 100, 50));
    view.setCenter(QPointF(100, 100));
    EXPECT_EQ(view.frame(), QRectF(50, 75, 100, 50));

    view.setTransform(QTransform::fromTranslate(0, -30));
    EXPECT_EQ(view.frame(), QRectF(50, 45, 100, 50));
    EXPECT_EQ(view.center(), QPointF(100, 70));
    EXPECT_EQ(view.bounds(), QRectF(0, 0, 100, 50));

    // A frame set under a translation stays where it was put; taking the translation away
    // shows the frame beneath.
    view.setFrame(QRectF(0, 0, 106.67, 40));
    EXPECT_EQ(view.frame().width(), 106.67);
    EXPECT_EQ(view.frame().y(), 0.0);
    view.setTransform(QTransform());
    EXPECT_EQ(view.frame().y(), 30.0);
    EXPECT_EQ(view.frame().x(), 0.0);

    // Only translation and a uniform scale are kept.
    view.setTransform(QTransform(2, 0.5, 0.3, 4, 1, 2));
    EXPECT_EQ(view.transform(), QTransform(2, 0, 0, 2, 1, 2));
}

TEST(View, SubviewsKeepTheirDrawingOrder)
{
    View root(QRectF(0, 0, 100, 100));
    auto make = [](int tag) {
        auto *view = new View(QRectF(0, 0, 10, 10));
        view->setTag(tag);
        return view;
    };
    auto tags = [&root] {
        QList<int> result;
        for (View *view : root.subviews())
            result.append(view->tag());
        return result;
    };
    View *a = make(1);
    View *b = make(2);
    View *c = make(3);
    root.addSubview(a);
    root.addSubview(b);
    root.addSubview(c);
    EXPECT_EQ(tags(), (QList<int>{1, 2, 3}));
    root.sendSubviewToBack(c);
    EXPECT_EQ(tags(), (QList<int>{3, 1, 2}));
    root.bringSubviewToFront(c);
    EXPECT_EQ(tags(), (QList<int>{1, 2, 3}));
    root.insertSubviewBelow(c, a);
    EXPECT_EQ(tags(), (QList<int>{3, 1, 2}));
    root.insertSubviewAbove(c, a);
    EXPECT_EQ(tags(), (QList<int>{1, 3, 2}));
    View *d = make(4);
    root.insertSubview(d, 1);
    EXPECT_EQ(tags(), (QList<int>{1, 4, 3, 2}));
    root.addSubview(a);
    EXPECT_EQ(tags(), (QList<int>{4, 3, 2, 1}));

    // Moving a view to another superview takes it from the first.
    View other(QRectF(0, 0, 50, 50));
    other.addSubview(b);
    EXPECT_EQ(tags(), (QList<int>{4, 3, 1}));
    EXPECT_EQ(b->superview(), &other);

    std::unique_ptr<View> removed(d);
    d->removeFromSuperview();
    EXPECT_EQ(d->superview(), nullptr);
    EXPECT_EQ(tags(), (QList<int>{3, 1}));
    EXPECT_EQ(root.viewWithTag(1), a);
    EXPECT_EQ(root.viewWithTag(9), nullptr);

    // A view never becomes its own ancestor's subview.
    c->addSubview(make(5));
    c->subviews().first()->addSubview(&root);
    EXPECT_EQ(root.superview(), nullptr);
}

TEST(View, AutoresizingSpreadsTheChangeOverTheFlexibleParts)
{
    struct Case
    {
        View::AutoresizingMask mask;
        QRectF before;
        QRectF after;
    };
    // The superview grows from 100 × 100 to 200 × 150.
    const QList<Case> cases{
        {View::FlexibleNone, {10, 10, 20, 20}, {10, 10, 20, 20}},
        {View::FlexibleWidth | View::FlexibleHeight, {10, 10, 80, 80}, {10, 10, 180, 130}},
        {View::FlexibleLeftMargin | View::FlexibleTopMargin, {10, 10, 20, 20}, {110, 60, 20, 20}},
        {View::FlexibleRightMargin | View::FlexibleBottomMargin, {10, 10, 20, 20}, {10, 10, 20, 20}},
        // Both margins flexible, in proportion to their lengths: 10 and 70 share 100.
        {View::FlexibleLeftMargin | View::FlexibleRightMargin, {10, 0, 20, 20}, {22.5, 0, 20, 20}},
        // Width and right margin: 20 and 70 share 100.
        {View::FlexibleWidth | View::FlexibleRightMargin, {10, 0, 20, 20}, {10, 0, 20 + 100 * 20.0 / 90.0, 20}},
        // Nothing flexible has length: the change is shared evenly.
        {View::FlexibleLeftMargin | View::FlexibleWidth, {0, 0, 0, 10}, {50, 0, 50, 10}},
    };
    for (const Case &c : cases) {
        View superview(QRectF(0, 0, 100, 100));
        auto *view = new View(c.before);
        view->setAutoresizingMask(c.mask);
        superview.addSubview(view);
        superview.setFrame(QRectF(0, 0, 200, 150));
        EXPECT_DOUBLE_EQ(view->frame().x(), c.after.x()) << int(c.mask);
        EXPECT_DOUBLE_EQ(view->frame().y(), c.after.y()) << int(c.mask);
        EXPECT_DOUBLE_EQ(view->frame().width(), c.after.width()) << int(c.mask);
        EXPECT_DOUBLE_EQ(view->frame().height(), c.after.height()) << int(c.mask);
    }

    View superview(QRectF(0, 0, 100, 100));
    superview.setAutoresizesSubviews(false);
    auto *view = new View(QRectF(0, 0, 100, 100));
    view->setAutoresizingMask(View::FlexibleWidth);
    superview.addSubview(view);
    superview.setFrame(QRectF(0, 0, 300, 100));
    EXPECT_EQ(view->frame().width(), 100.0);
}

TEST(View, LayoutRequestsAreCoalescedAndRunOuterViewsFirst)
{
    QStringList log;
    ProbeView outer(QRectF(0, 0, 100, 100));
    outer.name = QStringLiteral("outer");
    outer.log = &log;
    auto *inner = new ProbeView(QRectF(0, 0, 50, 50));
    inner->name = QStringLiteral("inner");
    inner->log = &log;
    outer.addSubview(inner);
    QCoreApplication::processEvents();
    log.clear();

    inner->setNeedsLayout();
    outer.setNeedsLayout();
    inner->setNeedsLayout();
    outer.setNeedsLayout();
    EXPECT_TRUE(log.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(log, (QStringList{QStringLiteral("outer"), QStringLiteral("inner")}));

    // A new size asks for layout; layoutIfNeeded runs it at once, and only once.
    log.clear();
    inner->setFrame(QRectF(0, 0, 60, 60));
    inner->layoutIfNeeded();
    inner->layoutIfNeeded();
    QCoreApplication::processEvents();
    EXPECT_EQ(log, QStringList{QStringLiteral("inner")});
    inner->setFrame(QRectF(5, 5, 60, 60));
    QCoreApplication::processEvents();
    EXPECT_EQ(log, QStringList{QStringLiteral("inner")});
}

TEST(View, ConvertsPointsBetweenAnyViews)
{
    View root(QRectF(0, 0, 375, 667));
    auto *bar = new View(QRectF(0, 64, 375, 300));
    root.addSubview(bar);
    auto *cell = new View(QRectF(10, 10, 100, 44));
    bar->addSubview(cell);
    auto *side = new View(QRectF(200, 100, 100, 100));
    root.addSubview(side);

    EXPECT_EQ(cell->convertPointTo(QPointF(0, 0), nullptr), QPointF(10, 74));
    EXPECT_EQ(cell->convertPointTo(QPointF(5, 5), side), QPointF(-185, -21));
    EXPECT_EQ(side->convertPointFrom(QPointF(5, 5), cell), QPointF(-185, -21));
    EXPECT_EQ(cell->convertRectTo(QRectF(0, 0, 100, 44), &root), QRectF(10, 74, 100, 44));

    // A bounds origin (a scroll offset) and a translation count.
    bar->setBounds(QRectF(0, 30, 375, 300));
    EXPECT_EQ(cell->convertPointTo(QPointF(0, 0), &root), QPointF(10, 44));
    side->setTransform(QTransform::fromTranslate(-20, 0));
    EXPECT_EQ(side->convertPointTo(QPointF(0, 0), &root), QPointF(180, 100));
    // And the widgets follow: the cell's widget sits 30 higher in the bar.
    EXPECT_EQ(cell->geometry().topLeft(), QPoint(10, -20));

    // A scaled view maps its bounds onto its larger frame around its centre.
    auto *zoomed = new View(QRectF(0, 0, 100, 100));
    root.addSubview(zoomed);
    zoomed->setTransform(QTransform::fromScale(2, 2));
    EXPECT_EQ(zoomed->frame(), QRectF(-50, -50, 200, 200));
    EXPECT_EQ(zoomed->convertPointTo(QPointF(100, 100), &root), QPointF(150, 150));
    EXPECT_EQ(zoomed->convertPointFrom(QPointF(150, 150), &root), QPointF(100, 100));
}

TEST(View, AppearanceFlagsReachTheWidget)
{
    View root(QRectF(0, 0, 100, 100));
    auto *view = new View(QRectF(0, 0, 10, 10));
    root.addSubview(view);

    view->setAlpha(0.38);
    EXPECT_EQ(view->alpha(), 0.38);
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_DOUBLE_EQ(effect->opacity(), 0.38);
    view->setAlpha(1.5);
    EXPECT_EQ(view->alpha(), 1.0);
    EXPECT_EQ(view->graphicsEffect(), nullptr);

    // Touches pass through views that take none, and through transparent ones.
    EXPECT_FALSE(view->testAttribute(Qt::WA_TransparentForMouseEvents));
    view->setUserInteractionEnabled(false);
    EXPECT_TRUE(view->testAttribute(Qt::WA_TransparentForMouseEvents));
    view->setUserInteractionEnabled(true);
    view->setAlpha(0);
    EXPECT_TRUE(view->testAttribute(Qt::WA_TransparentForMouseEvents));

    view->setHidden(true);
    EXPECT_TRUE(view->isHidden());
    view->setHidden(false);
    EXPECT_FALSE(view->isHidden());
    // A view without a superview is never a window of its own, hidden or not.
    View loose(QRectF(0, 0, 10, 10));
    loose.setHidden(false);
    EXPECT_FALSE(loose.isVisible());
    EXPECT_FALSE(loose.isHidden());

    // The tint comes from the nearest ancestor that has one.
    EXPECT_EQ(view->tintColor(), QColor(0, 122, 255));
    root.setTintColor(Qt::red);
    EXPECT_EQ(view->tintColor(), QColor(Qt::red));
}

TEST(View, UnhandledTouchesTravelUpAndCountTaps)
{
    ScopedManualClock clock;
    ProbeView root(QRectF(0, 0, 200, 200));
    auto *child = new View(QRectF(50, 60, 100, 100));
    root.addSubview(child);

    UiTest::click(child, QPointF(10, 20));
    clock.advance(0.1);
    UiTest::click(child, QPointF(10, 20));
    clock.advance(1.0);
    UiTest::click(child, QPointF(10, 20));
    ASSERT_EQ(root.endedAt.size(), 3);
    EXPECT_EQ(root.endedAt.first(), QPointF(60, 80));
    EXPECT_EQ(root.tapCounts, (QList<int>{1, 2, 1}));
}

TEST(View, DrawsBackgroundCornersAndBorderIntoItsScreenshot)
{
    View root(QRectF(0, 0, 120, 80));
    root.setBackgroundColor(Qt::white);
    auto *card = new View(QRectF(10, 10, 100, 60));
    card->setBackgroundColor(QColor(40, 155, 98));
    card->setCornerRadius(20);
    card->setBorderWidth(4);
    card->setBorderColor(Qt::black);
    root.addSubview(card);
    auto *hidden = new View(QRectF(40, 30, 20, 20));
    hidden->setBackgroundColor(Qt::red);
    hidden->setHidden(true);
    card->addSubview(hidden);

    const QImage shot = root.screenshot();
    ASSERT_EQ(shot.size(), QSize(120, 80));
    shot.save(UiTest::screenFile(QStringLiteral("view-card.png")));
    EXPECT_EQ(shot.pixelColor(60, 40), QColor(40, 155, 98));
    EXPECT_EQ(shot.pixelColor(60, 11), QColor(Qt::black));
    // The rounded corner leaves the root's white showing.
    EXPECT_EQ(shot.pixelColor(11, 11), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(Qt::white));
}

// A dimming layer over a whole screen is blended over what lies under it at every frame of its
// fade; it is drawn by the painting thread alone, and as one fill of its colour would be.
TEST(View, ATranslucentBackgroundIsBlendedWithoutThePoolsThreads)
{
    View root(QRectF(0, 0, 375, 667));
    root.setBackgroundColor(Qt::white);
    auto *dimming = new View(QRectF(0, 0.5, 375, 666.5));
    dimming->setBackgroundColor(QColor(0, 0, 0, 102));
    root.addSubview(dimming);

    QImage shot;
    EXPECT_TRUE(HeldThreadPool::finishesAlone([&] { shot = root.screenshot(); }));
    QImage expected(shot.size(), shot.format());
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillRect(QRectF(0, 1, 375, 666), QColor(0, 0, 0, 102));
    }
    EXPECT_EQ(shot, expected);
}

// Rounded clips of one shape share their region; each view still gets the clip of its own
// size, radius and scale, and loses it when it stops clipping.
TEST(View, ARoundedClipFollowsItsViewsShapeAndScale)
{
    View root(QRectF(0, 0, 200, 200));
    auto *circle = new View(QRectF(0, 0, 40, 40));
    auto *twin = new View(QRectF(50, 0, 40, 40));
    auto *wide = new View(QRectF(0, 50, 80, 40));
    for (View *view : {circle, twin, wide}) {
        view->setCornerRadius(20);
        view->setClipsToBounds(true);
        root.addSubview(view);
    }
    EXPECT_TRUE(circle->mask().contains(QPoint(20, 20)));
    EXPECT_FALSE(circle->mask().contains(QPoint(3, 3)));
    EXPECT_EQ(twin->mask(), circle->mask());
    // The same radius on a wider view: its straight middle is inside.
    EXPECT_TRUE(wide->mask().contains(QPoint(40, 3)));
    EXPECT_FALSE(wide->mask().contains(QPoint(3, 3)));

    circle->setCornerRadius(4);
    EXPECT_TRUE(circle->mask().contains(QPoint(3, 3)));
    EXPECT_FALSE(circle->mask().contains(QPoint(0, 0)));
    EXPECT_FALSE(twin->mask().contains(QPoint(3, 3)));

    // Drawn twice as large, the clip covers twice the pixels.
    auto *scaled = new View(QRectF(100, 100, 40, 40));
    root.addSubview(scaled);
    scaled->setTransform(QTransform::fromScale(2, 2));
    scaled->setCornerRadius(20);
    scaled->setClipsToBounds(true);
    EXPECT_TRUE(scaled->mask().contains(QPoint(40, 40)));
    EXPECT_TRUE(scaled->mask().contains(QPoint(70, 40)));
    EXPECT_FALSE(scaled->mask().contains(QPoint(6, 6)));

    circle->setClipsToBounds(false);
    EXPECT_TRUE(circle->mask().isEmpty());
}

TEST(View, ItsSuperviewDrawsItsShadowWhichFadesAndHidesWithIt)
{
    View root(QRectF(0, 0, 100, 100));
    root.setBackgroundColor(Qt::white);
    auto *view = new View(QRectF(20, 20, 40, 40));
    view->setBackgroundColor(Qt::white);
    root.addSubview(view);
    ViewShadow shadow;
    shadow.color = Qt::black;
    shadow.offset = QSizeF(4, 4);
    shadow.radius = 2;
    shadow.opacity = 0.5;
    ViewDropShadow::setShadow(view, shadow);
    EXPECT_EQ(ViewDropShadow::shadow(view), shadow);
    EXPECT_EQ(view->graphicsEffect(), nullptr) << "the superview draws it: the view's own drawing stays as it is";

    // Just right of the view, where the shadow falls; far from it the root stays white.
    auto darkness = [&root] { return 255 - qGray(root.screenshot().pixel(62, 50)); };
    const int full = darkness();
    EXPECT_GT(full, 30);
    EXPECT_EQ(root.screenshot().pixelColor(95, 95), QColor(Qt::white));
    EXPECT_EQ(root.screenshot().pixelColor(40, 40), QColor(Qt::white)) << "under the view";

    view->setAlpha(0.4);
    EXPECT_GT(darkness(), 0);
    EXPECT_LT(darkness(), full);
    view->setAlpha(1);
    view->setHidden(true);
    EXPECT_EQ(darkness(), 0);
    view->setHidden(false);
    EXPECT_EQ(darkness(), full);
    ViewDropShadow::setShadow(view, ViewShadow());
    EXPECT_EQ(darkness(), 0) << "a shadow of no opacity draws nothing";
}
