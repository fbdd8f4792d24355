/*
 * Checks what a list screen sets up by itself, how flags change it, and how two ways of installing
 * a refresh view differ. A small screen subclass writes its set-up, loads and row taps into a log,
 * so the tests can check both that a call came and in which order. Putting the screen on the stage
 * loads its view and runs the set-up, so whatever should shape the set-up must be assigned before
 * that.
 */
#include "platform/table/TablePrinters.h"
#include "platform/controllers/ControllerTestSupport.h"
#include "platform/ui/UiTestSupport.h"
#include "toolkit/list/ListTestSupport.h"

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/KWTableViewActions.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "toolkit/list/EasyTableViewController.h"
#include "toolkit/list/KvCellFactory.h"
#include "toolkit/list/TableViewWillBeDeprecated.h"
#include "toolkit/list/TableViewZBRefreshExtend.h"

#include <gtest/gtest.h>

using namespace ListTest;

namespace {

// A list screen that notes its loads and the table calls that reach it.
class NotesScreen : public EasyTableViewController
{
public:
    // Runs inside the model set-up, after the base class has done its part, so a test can change
    // flags before the screen acts on them.
    std::function<void(NotesScreen *)> onSetup;
    QStringList log;

    void easy_loadData() override { log.append(QStringLiteral("load")); }
    void easy_loadMoreData() override { log.append(QStringLiteral("more")); }
    void didSelectRow(TableView *, const IndexPath &path) override
    {
        log.append(QStringLiteral("select %1").arg(path.row));
    }

protected:
    void setupCorvelModel() override
    {
        // The base goes first, so the hook below finds the defaults in place and can override
        // them.
        EasyTableViewController::setupCorvelModel();
        log.append(QStringLiteral("setup"));
        if (onSetup)
            onSetup(this);
    }
};

} // namespace

TEST(EasyTableViewController, DefaultsInstallHeaderAndFooterAndWaitForThePull)
{
    ControllerTest::Stage stage;
    auto *screen = new NotesScreen;
    EXPECT_FALSE(screen->isViewLoaded());
    stage.setRoot(screen);
    stage.settle();
    TableView *table = screen->tableView();
    EXPECT_TRUE(screen->pullDownToRefresh());
    EXPECT_TRUE(screen->pullUpToLoadMore());
    EXPECT_FALSE(screen->autoLoadData());
    EXPECT_FALSE(ScrollViewRefresh::isHeaderHidden(table));
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table));
    // No load is logged, because automatic loading is off until asked for.
    EXPECT_EQ(screen->log, QStringList{QStringLiteral("setup")});
    // The chain a row depends on: the table asks the model for cells, the model asks the factory,
    // and taps go to the actions.
    EXPECT_EQ(table->dataSource(), screen->model());
    EXPECT_EQ(table->delegate(), screen->actions());
    EXPECT_EQ(screen->model()->delegate(), screen->cellFactory());

    ScrollViewRefresh::header(table)->trigger();
    ScrollViewRefresh::footer(table)->trigger();
    EXPECT_EQ(screen->log, (QStringList{QStringLiteral("setup"), QStringLiteral("load"), QStringLiteral("more")}));

    // The screen still hears the table through the actions.
    screen->model()->addObject(std::make_shared<NoteObject>(QStringLiteral("a")));
    // The model does not show its new row by itself here; the table has to read it and lay it out
    // before cellForRow can give a cell to click.
    table->reloadData();
    table->layoutIfNeeded();
    UiTest::click(table->cellForRow(IndexPath{0, 0}), QPointF(40, 10));
    EXPECT_EQ(screen->log.last(), QStringLiteral("select 0"));
}

TEST(EasyTableViewController, FlagsSetInTheModelSetupShapeTheScreen)
{
    ControllerTest::Stage stage;
    auto *screen = new NotesScreen;
    screen->onSetup = [](NotesScreen *s) {
        s->setAutoLoadData(true);
        s->setPullUpToLoadMore(false);
    };
    stage.setRoot(screen);
    stage.settle();
    TableView *table = screen->tableView();
    // Loaded once, at the end of the set-up; the footer installed by the defaults is hidden.
    EXPECT_EQ(screen->log, (QStringList{QStringLiteral("setup"), QStringLiteral("load")}));
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(table));
    // Triggering a hidden footer must not reach the screen, so the count of "more" stays at 0.
    ScrollViewRefresh::footer(table)->trigger();
    EXPECT_EQ(screen->log.count(QStringLiteral("more")), 0);

    // Turned on again later, it shows and calls the next page.
    screen->setPullUpToLoadMore(true);
    EXPECT_FALSE(ScrollViewRefresh::isFooterHidden(table));
    ScrollViewRefresh::footer(table)->trigger();
    EXPECT_EQ(screen->log.count(QStringLiteral("more")), 1);

    // A screen that is gone is not called.
    const RefreshView::Callback callback = ScrollViewRefresh::header(table)->callback();
    stage.setRoot(nullptr);
    ControllerTest::nextTurn();
    callback();
}

// Both ways call back once per trigger. With the newer one the view spins until endRefreshing is
// called; the older one has already stopped by the time trigger returns.
TEST(EasyTableViewController, TheOlderInstallStopsTheSpinnerAtOnce)
{
    ScopedManualClock clock;
    TableView table(QRectF(0, 0, 320, 400));
    int calls = 0;
    struct Case
    {
        const char *what;
        std::function<RefreshView *()> install;
        bool spinning;
    };
    // Each install is wrapped in a function so that it happens just before its own trigger.
    // Installed up front, the two headers would meet on the same table.
    const Case cases[] = {
        {"header, ended by the screen",
         [&] { return TableViewZBRefreshExtend::addHeaderOnCallback(&table, [&calls] { ++calls; }); }, true},
        {"header, ended at once",
         [&] { return TableViewWillBeDeprecated::addHeaderWithCallback(&table, [&calls] { ++calls; }); }, false},
        {"footer, ended by the screen",
         [&] { return TableViewZBRefreshExtend::addFooterOnCallback(&table, [&calls] { ++calls; }); }, true},
        {"footer, ended at once",
         [&] { return TableViewWillBeDeprecated::addFooterWithCallback(&table, [&calls] { ++calls; }); }, false},
    };
    for (const Case &c : cases) {
        calls = 0;
        RefreshView *view = c.install();
        view->trigger();
        EXPECT_EQ(calls, 1) << c.what;
        EXPECT_EQ(view->isRefreshing(), c.spinning) << c.what;
        EXPECT_EQ(view->spinner()->isAnimating(), c.spinning) << c.what;
        // Ends the spinning cases, so the next one starts from an idle view.
        view->endRefreshing();
    }
    // The newer install shows a hidden view again; the older one leaves it hidden.
    RefreshHeaderView *header = ScrollViewRefresh::header(&table);
    header->setHidden(true);
    TableViewWillBeDeprecated::addHeaderWithCallback(&table, [] {});
    EXPECT_TRUE(header->isHidden());
    TableViewZBRefreshExtend::addHeaderOnCallback(&table, [] {});
    EXPECT_FALSE(header->isHidden());
}
