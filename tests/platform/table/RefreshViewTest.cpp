#include "platform/table/TablePrinters.h"
#include "platform/ui/UiTestSupport.h"

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Clock.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewDataSource.h"

#include <gtest/gtest.h>

namespace {

struct Plain : TableViewDataSource
{
    int rows = 30;
    int numberOfRows(TableView *, int) override { return rows; }
    TableViewCell *cellForRow(TableView *table, const IndexPath &) override
    {
        if (TableViewCell *cell = table->dequeueReusableCell(QStringLiteral("c")))
            return cell;
        return new TableViewCell(TableViewCell::CellStyle::Default, QStringLiteral("c"));
    }
};

struct RefreshFixture : ::testing::Test
{
    ScopedManualClock clock;
    View root{QRectF(0, 0, 375, 667)};
    TableView *table = nullptr;
    Plain data;
    int headerCalls = 0;
    int footerCalls = 0;

    void SetUp() override
    {
        table = new TableView(QRectF(0, 0, 320, 400));
        root.addSubview(table);
        table->setDataSource(&data);
        table->layoutIfNeeded();
    }

    // A finger dragged over the table by `by`, in steps of time.
    void dragBy(double by)
    {
        const QPointF from(160, 200);
        UiTest::press(table, from + table->contentOffset());
        for (int i = 1; i <= 8; ++i) {
            clock.advance(0.05);
            UiTest::move(table, from + QPointF(0, by * i / 8) + table->contentOffset());
        }
        clock.advance(0.5);
        UiTest::move(table, from + QPointF(0, by) + table->contentOffset());
        UiTest::release(table, from + QPointF(0, by) + table->contentOffset());
    }
};

} // namespace

TEST_F(RefreshFixture, HeaderRefreshesUntilEndedAndKeepsOneViewPerTable)
{
    RefreshHeaderView *header = ScrollViewRefresh::addHeaderWithCallback(table, [this] { ++headerCalls; });
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->frame(), QRectF(0, -64, 320, 64));
    EXPECT_FALSE(ScrollViewRefresh::isHeaderHidden(table));

    header->trigger();
    EXPECT_EQ(headerCalls, 1);
    EXPECT_TRUE(ScrollViewRefresh::isHeaderRefreshing(table));
    EXPECT_TRUE(header->spinner()->isAnimating());
    EXPECT_EQ(table->contentInset().top(), 64);
    EXPECT_EQ(table->contentOffset().y(), -64);
    // Pulling again while refreshing starts nothing more.
    header->trigger();
    EXPECT_EQ(headerCalls, 1);

    ScrollViewRefresh::headerEndRefreshing(table);
    EXPECT_FALSE(header->isRefreshing());
    EXPECT_FALSE(header->spinner()->isAnimating());
    EXPECT_EQ(table->contentInset().top(), 0);
    EXPECT_EQ(table->contentOffset().y(), 0);

    // Installing again keeps the view and takes the new callback only.
    int replaced = 0;
    EXPECT_EQ(ScrollViewRefresh::addHeaderWithCallback(table, [&replaced] { ++replaced; }), header);
    EXPECT_EQ(table->findChildren<RefreshHeaderView *>().size(), 1);
    header->trigger();
    EXPECT_EQ(headerCalls, 1);
    EXPECT_EQ(replaced, 1);

    // Hiding ends the refreshing and a hidden header never begins.
    ScrollViewRefresh::setHeaderHidden(table, true);
    EXPECT_FALSE(header->isRefreshing());
    EXPECT_EQ(table->contentInset().top(), 0);
    header->trigger();
    EXPECT_EQ(replaced, 1);
}

TEST_F(RefreshFixture, PullingPastTheThresholdAndLettingGoRefreshes)
{
    ScrollViewRefresh::addHeaderWithCallback(table, [this] { ++headerCalls; });
    ScrollViewRefresh::addFooterWithCallback(table, [this] { ++footerCalls; });

    struct Case
    {
        double startOffset;
        double drag;
        int header;
        int footer;
    };
    // The content follows at half pace past an edge: 100 pulls 50 (short of the header's 64),
    // 60 pulls 30 (short of the footer's 44), 200 pulls 100.
    const double end = 30 * 44 - 400;
    const Case cases[] = {
        {0, 100, 0, 0},
        {0, 200, 1, 0},
        {end, -60, 0, 0},
        {end, -200, 0, 1},
    };
    for (const Case &c : cases) {
        headerCalls = footerCalls = 0;
        ScrollViewRefresh::headerEndRefreshing(table);
        ScrollViewRefresh::footerEndRefreshing(table);
        table->setContentOffset(QPointF(0, c.startOffset));
        dragBy(c.drag);
        clock.advance(2);
        EXPECT_EQ(headerCalls, c.header) << c.drag;
        EXPECT_EQ(footerCalls, c.footer) << c.drag;
    }
    // The footer stays in sight below the last row while it refreshes.
    RefreshFooterView *footer = ScrollViewRefresh::footer(table);
    EXPECT_TRUE(footer->isRefreshing());
    EXPECT_EQ(footer->frame(), QRectF(0, 30 * 44, 320, 44));
    EXPECT_EQ(table->contentInset().bottom(), 44);
    ScrollViewRefresh::footerEndRefreshing(table);
    EXPECT_EQ(table->contentInset().bottom(), 0);
}

TEST_F(RefreshFixture, FooterFollowsTheEndOfTheContent)
{
    RefreshFooterView *footer = ScrollViewRefresh::addFooterWithCallback(table, [this] { ++footerCalls; });
    EXPECT_EQ(footer->frame().top(), 30 * 44);
    data.rows = 35;
    table->reloadData();
    EXPECT_EQ(footer->frame().top(), 35 * 44);

    footer->trigger();
    EXPECT_EQ(footerCalls, 1);
    ScrollViewRefresh::setFooterHidden(table, true);
    EXPECT_FALSE(footer->isRefreshing());
    EXPECT_EQ(table->contentInset().bottom(), 0);
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table));
    footer->trigger();
    EXPECT_EQ(footerCalls, 1);
    ScrollViewRefresh::setFooterHidden(table, false);
    footer->trigger();
    EXPECT_EQ(footerCalls, 2);

    // A scroll view without the kit's views answers as if they were hidden.
    ScrollView bare(QRectF(0, 0, 100, 100));
    EXPECT_TRUE(ScrollViewRefresh::isHeaderHidden(&bare));
    EXPECT_FALSE(ScrollViewRefresh::isFooterRefreshing(&bare));
    ScrollViewRefresh::footerEndRefreshing(&bare);
    EXPECT_EQ(ScrollViewRefresh::addHeaderWithCallback(nullptr, [] {}), nullptr);
}
