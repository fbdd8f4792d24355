/*
 * Checks how ExpandView lays out cells from a data source and how two kinds of badge are put on a
 * plain view. The strip asks Steps for a count, a gap and a cell per position; Steps first tries
 * the strip's waiting cells and makes a new one when it gets none. Its counters then tell whether
 * cells were reused and whether another layout pass ran. The badge tests use no data source: they
 * read the result back from the view itself.
 */
#include "platform/table/TablePrinters.h"

#include "platform/ui/Clock.h"
#include "toolkit/widget/ExpandCell.h"
#include "toolkit/widget/ExpandView.h"
#include "toolkit/widget/ExpandViewDataSource.h"
#include "toolkit/widget/KvRedPointBadgeView.h"
#include "toolkit/widget/ViewBadge.h"
#include "toolkit/widget/ViewKvBadge.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// Icons of a task's steps: cells dequeued by identifier, made only when none waits.
struct Steps : ExpandViewDataSource
{
    int count = 4;
    std::optional<double> gap = 4;
    bool dequeues = true;
    int made = 0;
    // Grows whenever the strip asks for its number of views, so a value that stays at 0 means that
    // no layout pass ran.
    int asked = 0;

    int expandViewNumberOfViews() override
    {
        ++asked;
        return count;
    }
    ExpandCell *expandView(ExpandView *view, int) override
    {
        // With dequeues off, the waiting cells are ignored and made grows for each cell handed
        // out.
        if (dequeues) {
            if (ExpandCell *cell = view->dequeueCellWithIdenifier(QStringLiteral("step")))
                return cell;
        }
        ++made;
        return new ExpandCell(QRectF(), QStringLiteral("step"));
    }
    std::optional<double> expandViewPaddingForSubView() override { return gap; }
};

QList<QRectF> cellFrames(const ExpandView &strip)
{
    QList<QRectF> frames;
    for (ExpandCell *cell : strip.viewsUseing())
        frames.append(cell->frame());
    return frames;
}

} // namespace

TEST(ExpandView, LaysSquaresInARowAndFitsItself)
{
    ScopedManualClock clock;
    // A placeholderRight below 0 means no placeholder. Squares take the strip's height of 30 as
    // their side, and the gap goes between them but not after the last: with gap 4 the lefts are
    // 0, 34, 68 and 102, and the fitted width is 102 + 30 = 132. After a placeholder ending at 50,
    // the first left is 50 + 4 = 54.
    struct Case
    {
        const char *what;
        std::optional<double> gap;
        double placeholderRight;
        QList<double> lefts;
        QSizeF fitted;
    };
    const Case cases[] = {
        {"gap 4", 4, -1, {0, 34, 68, 102}, QSizeF(132, 30)},
        {"after a placeholder ending at 50", 4, 50, {54, 88, 122, 156}, QSizeF(186, 30)},
        {"no gap asked: touching", std::nullopt, -1, {0, 30, 60, 90}, QSizeF(120, 30)},
    };
    for (const Case &c : cases) {
        ExpandView strip(QRectF(0, 0, 300, 30));
        auto steps = std::make_shared<Steps>();
        steps->gap = c.gap;
        if (c.placeholderRight >= 0) {
            auto *placeholder = new View(QRectF(0, 0, c.placeholderRight, 30));
            strip.addSubview(placeholder);
            strip.setPlaceholder(placeholder);
        }
        strip.setDataSource(steps);
        strip.layoutIfNeeded();
        QList<QRectF> expected;
        for (double left : c.lefts)
            expected.append(QRectF(left, 0, 30, 30));
        EXPECT_EQ(cellFrames(strip), expected) << c.what;
        EXPECT_EQ(strip.frame().size(), c.fitted) << c.what;
    }
}

TEST(ExpandView, EachPassReusesThePreviousPassCells)
{
    ScopedManualClock clock;
    ExpandView strip(QRectF(0, 0, 300, 30));
    Steps steps;
    strip.setDataSource(&steps);
    // An identifier never used: nothing, and its stack exists from now on.
    EXPECT_EQ(strip.dequeueCellWithIdenifier(QStringLiteral("other")), nullptr);
    EXPECT_EQ(strip.reusableCount(QStringLiteral("other")), 0);

    // The first pass makes four cells and the other four passes must dequeue them; without reuse
    // made would reach 20.
    for (int pass = 0; pass < 5; ++pass) {
        strip.setNeedsLayout();
        strip.layoutIfNeeded();
    }
    EXPECT_EQ(steps.made, 4);
    EXPECT_EQ(strip.subviews().size(), 4);
    EXPECT_EQ(strip.viewsUseing().size(), 4);

    // Fewer icons: the rest wait for reuse, off the strip.
    steps.count = 2;
    strip.reloadData();
    strip.layoutIfNeeded();
    EXPECT_EQ(strip.subviews().size(), 2);
    EXPECT_LE(strip.reusableCount(QStringLiteral("step")), 2);
    // Two squares and one gap: 30 + 4 + 30.
    EXPECT_EQ(strip.frame().width(), 64);

    // A data source that never dequeues still leaves no pile of waiting cells.
    steps.dequeues = false;
    // Two new cells come with each pass here, ten in all, so the waiting stack would keep growing
    // unless older cells were dropped.
    for (int pass = 0; pass < 5; ++pass) {
        strip.setNeedsLayout();
        strip.layoutIfNeeded();
    }
    EXPECT_LE(strip.reusableCount(QStringLiteral("step")), 2);
    EXPECT_EQ(strip.subviews().size(), 2);
}

TEST(ViewBadge, DotsGoToTheAskedCornerAndAllGoTogether)
{
    View title(QRectF(0, 0, 60, 30));
    struct Case
    {
        int position;
        QPointF origin;
    };
    // On a 60 by 30 view a dot of 10 goes to x = 60 - 10 = 50 on the right, y = 30 - 10 = 20 at
    // the bottom, and (25, 10) in the centre. The unknown position 9 falls back to the top left.
    const Case cases[] = {
        {0, QPointF(0, 0)}, {1, QPointF(50, 0)}, {2, QPointF(0, 20)}, {3, QPointF(50, 20)}, {4, QPointF(25, 10)}, {9, QPointF(0, 0)},
    };
    for (const Case &c : cases) {
        ViewBadge::badgeAtPosition(&title, c.position);
        // Dots from earlier cases stay on the title, so the newest is the last subview. Six of
        // them are there when removeBadge runs, and it has to take them all but spare the untagged
        // view.
        View *dot = title.subviews().last();
        EXPECT_EQ(dot->frame(), QRectF(c.origin, QSizeF(10, 10))) << c.position;
        EXPECT_EQ(dot->tag(), ViewBadge::badgeTag);
        EXPECT_EQ(dot->backgroundColor(), QColor(Qt::red));
        EXPECT_EQ(dot->cornerRadius(), 5);
    }
    auto *other = new View(QRectF(0, 0, 5, 5));
    title.addSubview(other);
    ViewBadge::removeBadge(&title);
    EXPECT_EQ(title.subviews(), QList<View *>{other});
}

TEST(ViewKvBadge, DefaultBadgeWaitsHiddenAtTheTopRight)
{
    View button(QRectF(0, 0, 44, 44));
    ViewKvBadge::showBadge(&button);
    // Showing a badge before one is enabled does not create it.
    EXPECT_EQ(ViewKvBadge::badge(&button), nullptr);
    ViewKvBadge::enableDefaultBadge(&button);
    auto *badge = qobject_cast<KvRedPointBadgeView *>(ViewKvBadge::badge(&button));
    ASSERT_NE(badge, nullptr);
    // The dot of 8 touches the right edge: 44 - 8 = 36.
    EXPECT_EQ(badge->frame(), QRectF(36, 0, 8, 8));
    EXPECT_EQ(badge->radius(), 4);
    EXPECT_EQ(badge->cornerRadius(), 4);
    EXPECT_EQ(badge->pointColor(), QColor(Qt::red));
    EXPECT_EQ(badge->borderColor(), QColor(Qt::white));
    EXPECT_EQ(badge->borderWidth(), 0.1);
    EXPECT_TRUE(badge->isHidden());
    ViewKvBadge::showBadge(&button);
    EXPECT_FALSE(badge->isHidden());
    ViewKvBadge::hideBadge(&button);
    EXPECT_TRUE(badge->isHidden());
    // A null badge is ignored and the present one stays.
    ViewKvBadge::setBadge(&button, nullptr);
    EXPECT_EQ(ViewKvBadge::badge(&button), badge);
}

// A strip whose data did not change settles: idle turns of the event loop lay it out no more.
TEST(ExpandView, AStripWithUnchangedDataSettlesInOnePass)
{
    ScopedManualClock clock;
    View root(QRectF(0, 0, 375, 100));
    auto *strip = new ExpandView(QRectF(0, 0, 300, 30));
    root.addSubview(strip);
    auto steps = std::make_shared<Steps>();
    strip->setDataSource(steps);
    QCoreApplication::processEvents();
    // Drops the count of the first pass, so the idle turns start from zero. A pass that marked the
    // strip for layout again, for example by resizing it, would show up as a count above 0.
    steps->asked = 0;
    for (int turn = 0; turn < 50; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(steps->asked, 0);
    EXPECT_EQ(strip->viewsUseing().size(), 4);

    // A change still lays it out again, reusing the cells it has.
    steps->count = 2;
    strip->reloadData();
    QCoreApplication::processEvents();
    steps->asked = 0;
    for (int turn = 0; turn < 50; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(steps->asked, 0);
    EXPECT_EQ(strip->viewsUseing().size(), 2);
    EXPECT_EQ(strip->subviews().size(), 2);
    // Still the four cells of the first pass: the two on show after the change were dequeued.
    EXPECT_EQ(steps->made, 4);
}
