/*
 * Drives the course lists, the learning tasks tab, the drawer and the tab strip, and checks both
 * what they show and what they request. The list tests show a controller, wait until its table
 * holds the rows of an answer, then compare the last query with the paging state the controller
 * keeps. Where a reload must be proved, the request count is read before the trigger and awaited
 * as that number plus one; read afterwards, it could already include the request and the wait
 * would never end.
 */
#include "CourseScreensFixture.h"

#include "course/data/CourseNotifications.h"
#include "coursescreens/screens/CourseCellObj.h"
#include "coursescreens/screens/CourseDrawerController.h"
#include "coursescreens/screens/CourseListController.h"
#include "coursescreens/screens/CourseMenuController.h"
#include "coursescreens/screens/CourseTab.h"
#include "coursescreens/screens/CourseTabController.h"
#include "coursescreens/screens/CoursesCollectedController.h"
#include "coursescreens/screens/CoursesLearnedController.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBarItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/KWMutableTableViewModel.h"
#include "platform/ui/table/RefreshView.h"
#include "platform/ui/table/ScrollViewRefresh.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/color/AppColor.h"

namespace {

// Counts section 0 alone. The paging tests use this number as their sign that an answer has
// reached the table.
int catalogueRows(CourseListController *list)
{
    return list->tableView()->numberOfRows(0);
}

} // namespace

using CourseCatalogue = CourseScreensTest;

// The 30 courses arrive as 20 and then 10, and a third request brings nothing. The controller's
// page number is the one to ask for next, so it reads 2 once page 1 is in and 3 once page 2 is in.
TEST_F(CourseCatalogue, TheCompletedListPagesByNumberFromTheRequest)
{
    auto *learned = new CoursesLearnedController;
    show(learned);
    EXPECT_EQ(learned->title(), QStringLiteral("已完成"));
    ASSERT_TRUE(waitUntil([&] { return catalogueRows(learned) == 20; }));
    EXPECT_EQ(lastQuery(QStringLiteral("course/listLearned")).queryItemValue("page"), QStringLiteral("1"));
    EXPECT_EQ(learned->currentPage(), 2);
    TableView *table = learned->tableView();
    ScrollViewRefresh::footer(table)->trigger();
    // Li's eight passed courses and the 22 of earlier years.
    ASSERT_TRUE(waitUntil([&] { return catalogueRows(learned) == 30; }));
    EXPECT_EQ(lastQuery(QStringLiteral("course/listLearned")).queryItemValue("page"), QStringLiteral("2"));
    EXPECT_EQ(learned->currentPage(), 3);
    // An empty page hides the footer and leaves the page where it was.
    ScrollViewRefresh::footer(table)->trigger();
    // An empty page leaves the row count at 30, so the hidden footer is the only change this wait
    // can look for.
    ASSERT_TRUE(waitUntil([&] { return ScrollViewRefresh::isFooterHidden(table); }));
    EXPECT_EQ(learned->currentPage(), 3);
    EXPECT_EQ(catalogueRows(learned), 30);
    // A refresh starts again from page 1: the stored page answers at once, the network's
    // answer again, and the next page stays 2.
    const int asked = trainingCount(QStringLiteral("course/listLearned"));
    // Both checks after this call run without a wait: the reload must already have cut the 30 rows
    // back to the first 20 and set the next page to 2 when it returns.
    learned->easy_loadData();
    EXPECT_EQ(learned->currentPage(), 2);
    EXPECT_EQ(catalogueRows(learned), 20);
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("course/listLearned")) == asked + 1; }));
    // Settling gives the network's answer time to be applied as well. If both answers for page 1
    // advanced the number, it would now be 3.
    stage().settle();
    EXPECT_EQ(learned->currentPage(), 2);
}

TEST_F(CourseCatalogue, AnEmptyCompletedListShowsItsHint)
{
    // The account is switched before the count is read and the list is created, so the wait below
    // covers this list's own request for the new learner.
    logout(UserModel::currentUser());
    loggedIn(QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321"));
    const int asked = trainingCount(QStringLiteral("course/listLearned"));
    auto *learned = new CoursesLearnedController;
    show(learned);
    // Zero rows is also the state before loading, so the row count cannot end this wait. The new
    // request together with the end of the header's refreshing does.
    ASSERT_TRUE(waitUntil([&] {
        return trainingCount(QStringLiteral("course/listLearned")) == asked + 1
               && !ScrollViewRefresh::isHeaderRefreshing(learned->tableView());
    }));
    stage().settle();
    EXPECT_EQ(catalogueRows(learned), 0);
    EXPECT_TRUE(showsText(learned->tableView()->backgroundView(), QStringLiteral("暂时没有内容")));
    EXPECT_TRUE(ScrollViewRefresh::isFooterHidden(learned->tableView()));
}

TEST_F(CourseCatalogue, TheFavouritesPageAfterTheLastItemAndReloadOnTheNotice)
{
    auto *favourites = new CoursesCollectedController;
    show(favourites);
    EXPECT_EQ(favourites->title(), QStringLiteral("收藏"));
    ASSERT_TRUE(waitUntil([&] { return catalogueRows(favourites) == 20; }));
    // This list pages by the id of its last item instead of a page number: 7057 after 20 rows goes
    // out as last_item_id, and the two further rows move it to 7063.
    EXPECT_EQ(favourites->lastItemId().toLongLong(), 7057);
    ScrollViewRefresh::footer(favourites->tableView())->trigger();
    ASSERT_TRUE(waitUntil([&] { return catalogueRows(favourites) == 22; }));
    EXPECT_EQ(lastQuery(QStringLiteral("course/listFavorite")).queryItemValue("last_item_id"), QStringLiteral("7057"));
    EXPECT_EQ(favourites->lastItemId().toLongLong(), 7063);

    // The notice reloads at once, also while another screen covers the list.
    show(new ViewController);
    const int asked = trainingCount(QStringLiteral("course/listFavorite"));
    NotificationCenter::defaultCenter()->post(QZNotiCourseCollected);
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("course/listFavorite")) == asked + 1; }));
    // Either a zero or an absent id counts as a start from the top. Finding 7063 here would mean
    // that the notice had continued the old paging instead of reloading.
    EXPECT_TRUE(lastQuery(QStringLiteral("course/listFavorite")).queryItemValue("last_item_id") == QStringLiteral("0")
                || lastQuery(QStringLiteral("course/listFavorite")).queryItemValue("last_item_id").isEmpty());
}

TEST_F(CourseCatalogue, TheLearningTasksTabShowsTheAskedPageOnce)
{
    auto *tab = new CourseTabController;
    EXPECT_EQ(tab->title(), QStringLiteral("学习任务"));
    ASSERT_EQ(tab->viewControllers().size(), 2);
    EXPECT_EQ(tab->viewControllers().at(0)->title(), QStringLiteral("进行中"));
    EXPECT_EQ(tab->viewControllers().at(1)->title(), QStringLiteral("已完成"));
    // Must be set before the tab is shown, because appearing uses the index up and puts it back to
    // 0. The scroll offset then tells which page was chosen.
    tab->setDefaultIndex(1);
    show(tab);
    EXPECT_EQ(tab->defaultIndex(), 0) << "taken once the tab appeared";
    EXPECT_GT(tab->pageContainer()->contentOffset().x(), 0) << "the completed page is shown";
    // The result is deliberately not asserted: the rows are wanted for the picture, and the checks
    // of this test do not depend on them.
    waitUntil([&] { return catalogueRows(qobject_cast<CourseListController *>(tab->viewControllers().at(1))) > 0; }, 3000);
    savePicture(QStringLiteral("learning-tasks-tab.png"));

    // The drawer holds the tab in its own stack and the dark menu on the right.
    auto *drawer = new CourseDrawerController;
    auto *stack = qobject_cast<NavigationController *>(drawer->centerViewController());
    ASSERT_TRUE(stack);
    EXPECT_TRUE(qobject_cast<CourseTabController *>(stack->topViewController()));
    auto *menu = qobject_cast<CourseMenuController *>(drawer->rightDrawerViewController());
    ASSERT_TRUE(menu);
    EXPECT_FALSE(drawer->leftDrawerViewController());
    EXPECT_EQ(drawer->tabBarItem()->title(), QStringLiteral("课程"));
    EXPECT_EQ(menu->tableView()->backgroundColor(), AppColor::colorWithHexString(QStringLiteral("#151716")));
    EXPECT_EQ(menu->numberOfSections(menu->tableView()), 1);
    EXPECT_EQ(menu->numberOfRows(menu->tableView(), 0), 0);
    // The drawer was never handed to the fixture's show, so the test deletes it itself.
    delete drawer;
}

TEST_F(CourseCatalogue, TheCourseTabMovesOnlyForItsThreeTabs)
{
    // Records every index reported, so the comparison below also fails on a repeated or an extra
    // call. It is declared before the tab and therefore outlives it, which keeps the delegate
    // pointer valid until the tab is gone.
    struct Chosen : CourseTabDelegate
    {
        QList<qint64> indexes;
        void courseTab(CourseTab *, qint64 index) override { indexes.append(index); }
    } chosen;
    CourseTab tab;
    tab.setDelegate(&chosen);
    EXPECT_TRUE(tab.btnCourseDetail()->isSelected());
    tab.btnCourseDiscuss()->activate();
    // Time is moved on before the marker's centre is compared with the button's, here and after
    // the index is set by code.
    tick(0.5);
    EXPECT_EQ(chosen.indexes, QList<qint64>{2});
    EXPECT_TRUE(tab.btnCourseDiscuss()->isSelected());
    EXPECT_FALSE(tab.btnCourseDetail()->isSelected());
    EXPECT_NEAR(tab.mgvTab_upward()->center().x(), tab.btnCourseDiscuss()->center().x(), 0.5);
    // No button belongs to 5. The number is kept, while the selected button and the marker stay at
    // the discussion tab chosen before.
    tab.setSelectedIndex(5);
    tick(0.5);
    EXPECT_EQ(tab.selectedIndex(), 5);
    EXPECT_TRUE(tab.btnCourseDiscuss()->isSelected()) << "only stored";
    EXPECT_NEAR(tab.mgvTab_upward()->center().x(), tab.btnCourseDiscuss()->center().x(), 0.5);
}
