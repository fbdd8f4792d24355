/*
 * Drives a paged carousel in a window and checks how pages fade and shrink away from the centre,
 * where scrolling stops, how page views are recycled and which page a tap reports. FlowStage
 * builds the carousel, answers its data source and delegate from its own fields, and loads it. The
 * tests then scroll or click, let the stage settle, and read the recorded indexes and the views
 * themselves.
 */
#include "UiTestSupport.h"

#include "../controllers/ControllerTestSupport.h"

#include "platform/ui/PagedFlowView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A carousel of `count` pages of 100 × 150 on a window, its events written down.
struct FlowStage
{
    ControllerTest::Stage stage;
    QObject owner;
    PagedFlowView *flow = nullptr;
    int count = 0;
    // Counts only the views the data source had to create because dequeueReusableCell gave none,
    // so it stays low as long as reuse works.
    int made = 0;
    QList<int> current;
    QList<int> tapped;

    explicit FlowStage(int pages)
        : count(pages)
    {
        flow = new PagedFlowView(QRectF(0, 0, 375, 200));
        PagedFlowView::DataSource source;
        source.numberOfPagesInFlowView = [this](PagedFlowView *) { return count; };
        source.cellForPageAtIndex = [this](PagedFlowView *carousel, int) {
            View *page = carousel->dequeueReusableCell();
            if (!page) {
                page = new View(QRectF(0, 0, 100, 150));
                ++made;
            }
            return page;
        };
        flow->setDataSource(&owner, source);
        PagedFlowView::Delegate delegate;
        delegate.sizeForPageInFlowView = [](PagedFlowView *) { return QSizeF(100, 150); };
        delegate.didScrollToPageAtIndex = [this](PagedFlowView *, int index) { current.append(index); };
        delegate.didTapPageAtIndex = [this](PagedFlowView *, int index) { tapped.append(index); };
        flow->setDelegate(&owner, delegate);
        flow->setMinimumPageAlpha(0.3);
        flow->setMinimumPageScale(0.9);
        stage.window()->addSubview(flow);
        flow->reloadData();
    }
};

} // namespace

TEST(PagedFlowViewTest, SidePagesFadeAndShrinkByTheirDistanceFromTheCentre)
{
    FlowStage s(5);
    EXPECT_EQ(s.flow->currentPageIndex(), 0);
    ASSERT_NE(s.flow->pageAtIndex(0), nullptr);
    ASSERT_NE(s.flow->pageAtIndex(1), nullptr);
    EXPECT_DOUBLE_EQ(s.flow->pageAtIndex(0)->alpha(), 1.0);
    // Page 1 sits one page width (100) from the centre, which already takes it to the minimum
    // alpha and scale.
    EXPECT_NEAR(s.flow->pageAtIndex(1)->alpha(), 0.3, 1e-9);
    EXPECT_NEAR(s.flow->pageAtIndex(1)->transform().m11(), 0.9, 1e-9);
    // Half-way between two pages both stand at half the difference.
    s.flow->scrollView()->setContentOffset(QPointF(50, 0));
    // At offset 50 of 100 each page has covered half the way: 1 - 0.5 × 0.7 = 0.65 for alpha and 1
    // - 0.5 × 0.1 = 0.95 for scale.
    EXPECT_NEAR(s.flow->pageAtIndex(0)->alpha(), 0.65, 1e-9);
    EXPECT_NEAR(s.flow->pageAtIndex(1)->transform().m11(), 0.95, 1e-9);

    s.flow->scrollToPage(3);
    s.stage.settle();
    EXPECT_EQ(s.flow->currentPageIndex(), 3);
    EXPECT_EQ(s.current.last(), 3);
    EXPECT_DOUBLE_EQ(s.flow->pageAtIndex(3)->alpha(), 1.0);
    s.flow->scrollToPage(40);
    s.stage.settle();
    EXPECT_EQ(s.flow->currentPageIndex(), 4) << "held inside the pages";
}

TEST(PagedFlowViewTest, PagesFarFromTheCentreAreHandedBackForReuseAndTapsNameTheirPage)
{
    FlowStage s(50);
    const int madeAtFirst = s.made;
    EXPECT_LT(madeAtFirst, 10);
    // Goes through the pages one by one, settling each time, so that views left behind can come
    // back before the next page asks for one.
    for (int page = 1; page < 50; ++page) {
        s.flow->scrollToPage(page, false);
        s.stage.settle(0.01);
    }
    EXPECT_EQ(s.flow->currentPageIndex(), 49);
    // The first load has no pages to the left of page 0; further on both sides are filled, so up
    // to three extra views are allowed.
    EXPECT_LT(s.made, madeAtFirst + 4) << "pages are reused, not made for every magazine";
    EXPECT_EQ(s.flow->pageAtIndex(0), nullptr);

    UiTest::click(s.flow, s.flow->centerOfCurrentPage());
    s.stage.settle(0.5);
    ASSERT_EQ(s.tapped.size(), 1);
    EXPECT_EQ(s.tapped.first(), 49);
    // One page width left of the centre lies the previous page. value(1) gives 0 if no second tap
    // was recorded, so a missed tap fails the check instead of reading past the list.
    UiTest::click(s.flow, s.flow->centerOfCurrentPage() - QPointF(100, 0));
    s.stage.settle(0.5);
    EXPECT_EQ(s.tapped.value(1), 48) << "a side page names itself";

    // The data source reads count when asked, so the reload sees an empty carousel; the current
    // index must fall from 49 to 0.
    s.count = 0;
    s.flow->reloadData();
    EXPECT_EQ(s.flow->numberOfPages(), 0);
    EXPECT_EQ(s.flow->currentPageIndex(), 0);
}
