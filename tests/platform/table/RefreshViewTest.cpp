#include "common/TestSupport.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/table/TablePrinters.h"
#include "platform/ui/UiTestSupport.h"

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Application.h"
#include "platform/ui/Clock.h"
#include "platform/ui/KeyboardFocus.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "platform/ui/table/TableViewCell.h"
#include "platform/ui/table/TableViewDataSource.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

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

    // Mouse wheel notches over the table, as the window delivers them once the rows under
    // the pointer have let them through; negative notches turn down, towards the end.
    void wheel(int notches, int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            const QPointF at(160, 200);
            QWheelEvent event(at, table->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(table, &event);
        }
    }

    // Lets queued work run, so that a call that would come has come.
    static void drain()
    {
        for (int i = 0; i < 3; ++i)
            ControllerTest::nextTurn();
    }

    double end() const { return table->maximumContentOffset().y(); }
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
    // 200 pulls 100. The footer needs no pull: a drag that reaches the end loads.
    const double end = 30 * 44 - 400;
    const Case cases[] = {
        {0, 100, 0, 0},
        {0, 200, 1, 0},
        {end - 100, 60, 0, 0},
        {end - 100, -60, 0, 0},
        {end - 100, -140, 0, 1},
    };
    for (const Case &c : cases) {
        headerCalls = footerCalls = 0;
        ScrollViewRefresh::headerEndRefreshing(table);
        ScrollViewRefresh::footerEndRefreshing(table);
        table->setContentOffset(QPointF(0, c.startOffset));
        dragBy(c.drag);
        clock.advance(2);
        drain();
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

TEST_F(RefreshFixture, WheelReachingTheEndLoadsOnceUntilTheLoadEnds)
{
    ScrollViewRefresh::addHeaderWithCallback(table, [this] { ++headerCalls; });
    RefreshFooterView *footer = ScrollViewRefresh::addFooterWithCallback(table, [this] { ++footerCalls; });

    // Turning up at the top neither pulls nor refreshes: the header is a drag only.
    wheel(+1, 30);
    drain();
    EXPECT_EQ(headerCalls, 0);
    EXPECT_EQ(table->contentOffset().y(), 0);

    // Turning down to the end asks for the next page once, however long the wheel turns on.
    wheel(-1, 10);
    drain();
    EXPECT_EQ(footerCalls, 0) << "not at the end yet";
    wheel(-1, 100);
    ASSERT_TRUE(waitUntil([&] { return footerCalls > 0; }));
    wheel(-1, 100);
    drain();
    EXPECT_EQ(footerCalls, 1);
    EXPECT_TRUE(footer->isRefreshing());
    EXPECT_EQ(headerCalls, 0);

    // A load that failed leaves the rows as they were: pushing on at the end asks again.
    ScrollViewRefresh::footerEndRefreshing(table);
    drain();
    EXPECT_EQ(footerCalls, 1) << "giving back the footer's room is no arrival";
    wheel(-1);
    ASSERT_TRUE(waitUntil([&] { return footerCalls == 2; }));

    // A page that arrived: the end has moved on and reaching it again asks again.
    data.rows = 40;
    table->reloadData();
    ScrollViewRefresh::footerEndRefreshing(table);
    wheel(-1, 3);
    drain();
    EXPECT_EQ(footerCalls, 2);
    wheel(-1, 30);
    ASSERT_TRUE(waitUntil([&] { return footerCalls == 3; }));
    EXPECT_EQ(table->contentOffset().y(), 40 * 44 - 400);

    // No more data: the owner hides the footer and the end asks for nothing.
    ScrollViewRefresh::setFooterHidden(table, true);
    wheel(+1, 3);
    wheel(-1, 30);
    drain();
    EXPECT_EQ(footerCalls, 3);
}

TEST_F(RefreshFixture, ReachingTheEndInCodeOrWhileTheHeaderRefreshes)
{
    ScrollViewRefresh::addHeaderWithCallback(table, [this] { ++headerCalls; });
    ScrollViewRefresh::addFooterWithCallback(table, [this] { ++footerCalls; });

    // A move made in code to the end loads as a user's does.
    table->scrollToRow(IndexPath::forRow(29, 0), TableView::ScrollPosition::Bottom, false);
    ASSERT_TRUE(waitUntil([&] { return footerCalls == 1; }));
    ScrollViewRefresh::footerEndRefreshing(table);

    // While the first page is asked for again the next page waits.
    table->setContentOffset(QPointF(0, 0));
    ScrollViewRefresh::headerBeginRefreshing(table);
    table->setContentOffset(QPointF(0, end()));
    wheel(-1, 3);
    drain();
    EXPECT_EQ(footerCalls, 1);
    ScrollViewRefresh::headerEndRefreshing(table);
    wheel(-1);
    ASSERT_TRUE(waitUntil([&] { return footerCalls == 2; }));

    // A list too short to scroll loads only when the user pushes on.
    ScrollViewRefresh::footerEndRefreshing(table);
    data.rows = 3;
    table->reloadData();
    table->setContentOffset(QPointF(0, 0));
    drain();
    EXPECT_EQ(footerCalls, 2);
    wheel(-1);
    ASSERT_TRUE(waitUntil([&] { return footerCalls == 3; }));
}

TEST_F(RefreshFixture, FooterEndedByItsOwnCallbackWaitsForTheUserToComeBack)
{
    // The form whose callback only starts a request and stops the spinner at once: the footer
    // cannot see the request, so the wheel turning on at the end must not ask again.
    ScrollViewRefresh::addFooterWithCallback(table, [this] {
        ++footerCalls;
        ScrollViewRefresh::footerEndRefreshing(table);
    });
    wheel(-1, 60);
    ASSERT_TRUE(waitUntil([&] { return footerCalls == 1; }));
    wheel(-1, 60);
    drain();
    EXPECT_EQ(footerCalls, 1);
    // Leaving the end and coming back asks again.
    wheel(+1);
    wheel(-1);
    ASSERT_TRUE(waitUntil([&] { return footerCalls == 2; }));
}

TEST(RefreshKeys, KeysScrollAListClickedIntoFocusAndReachTheEnd)
{
    ControllerTest::Stage stage;
    QWidget *main = Application::shared()->mainWidget();
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));

    struct Rows : TableViewDataSource
    {
        int numberOfRows(TableView *, int) override { return 30; }
        TableViewCell *cellForRow(TableView *table, const IndexPath &path) override
        {
            TableViewCell *cell = table->dequeueReusableCell(QStringLiteral("c"));
            if (!cell)
                cell = new TableViewCell(TableViewCell::CellStyle::Default, QStringLiteral("c"));
            // Rows that say something: a list of rows that say nothing is no stop for Tab.
            cell->textLabel()->setText(QStringLiteral("第 %1 行").arg(path.row));
            return cell;
        }
    } rows;
    auto *table = new TableView(QRectF(0, 64, 375, 400));
    stage.window()->addSubview(table);
    table->setDataSource(&rows);
    table->layoutIfNeeded();
    int footerCalls = 0;
    ScrollViewRefresh::addFooterWithCallback(table, [&footerCalls] { ++footerCalls; });

    // A click on a row gives the list the focus, which Tab reaches as well.
    UiTest::clickOnScreen(table->convertPointTo(QPointF(100, 100), nullptr));
    ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == table; }));
    EXPECT_TRUE(KeyboardFocus::chain().contains(table));

    const double end = table->maximumContentOffset().y();
    auto press = [](Qt::Key key, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(QApplication::focusWidget(), key);
    };
    struct Case
    {
        Qt::Key key;
        int times;
        double offset;
        // The row the keyboard is on after the keys.
        int row;
    };
    // The arrows go from row to row (from the row clicked) and scroll only to show the row;
    // the page keys scroll as in any scroll view.
    const Case steps[] = {
        {Qt::Key_Down, 2, 0, 4},
        {Qt::Key_Up, 1, 0, 3},
        {Qt::Key_Down, 6, 10 * TableViewCell::defaultHeight - 400, 9},
        {Qt::Key_Home, 1, 0, 0},
        {Qt::Key_PageDown, 1, 400 - ScrollView::lineStep, 16},
        {Qt::Key_PageUp, 1, 0, 0},
    };
    for (const Case &step : steps) {
        press(step.key, step.times);
        EXPECT_EQ(table->contentOffset().y(), step.offset) << step.key;
        EXPECT_EQ(table->keyboardRow(), IndexPath::forRow(step.row, 0)) << step.key;
    }
    ControllerTest::nextTurn();
    EXPECT_EQ(footerCalls, 0);

    // End, Page Down and the arrows each reach the end and load once.
    const Case toTheEnd[] = {{Qt::Key_End, 1, end}, {Qt::Key_PageDown, 5, end}, {Qt::Key_Down, 40, end}};
    int expected = 0;
    for (const Case &step : toTheEnd) {
        ScrollViewRefresh::footerEndRefreshing(table);
        press(Qt::Key_Home);
        press(step.key, step.times);
        EXPECT_EQ(table->contentOffset().y(), step.offset) << step.key;
        ++expected;
        EXPECT_TRUE(waitUntil([&] { return footerCalls == expected; })) << step.key;
        press(step.key, 3);
        ControllerTest::nextTurn();
        EXPECT_EQ(footerCalls, expected) << step.key << ": not again while it loads";
    }
}
