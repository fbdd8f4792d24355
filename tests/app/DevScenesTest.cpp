/*
 * Runs the app with a development scene chosen through an environment variable and checks what
 * stands on the home tab's navigation stack after login. Tests set the variable before they
 * launch, log in, and take the stack from homeStack. Those that go on from the list use tapRow to
 * open a row by its title and then look at the new top screen. The small guard classes undo their
 * global changes when a test ends, also when an assertion ends it early.
 */
#include "app/AppTestSupport.h"

#include "app/DevScenes.h"
#include "app/PlaceholderScreens.h"
#include "core/hooks/CourseHooks.h"
#include "core/hooks/PlaceholderRows.h"
#include "core/session/SessionHooks.h"
#include "course/data/CourseManager.h"
#include "course/data/CourseStartup.h"
#include "course/screens/KvDownloadsController.h"
#include "exam/screens/ExamTabController.h"
#include "home/screens/MyHomeController.h"
#include "platform/controllers/NavigationBar.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/controllers/TabBarController.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/TableView.h"
#include "player/screens/PDFBrowserController.h"
#include "toolkit/list/PlaceholderListController.h"

namespace {


// LUMORA_SCENE for the life of the object.
class SceneVariable
{
public:
    explicit SceneVariable(const QByteArray &value) { qputenv("LUMORA_SCENE", value); }
    // The variable ends up unset, whatever it held before.
    ~SceneVariable() { qunsetenv("LUMORA_SCENE"); }
};

// The course engine's hooks, which main() installs before the app launches, for the life of
// the object: downloads need them.
class CourseEngineHooks
{
public:
    CourseEngineHooks() { installCourseHooks(); }
    ~CourseEngineHooks()
    {
        CourseHooks::shared() = m_course;
        SessionHooks::shared() = m_session;
    }

private:
    // Both copies are made before the constructor's body installs the new hooks, so they hold the
    // earlier state for the destructor to put back.
    CourseHooks m_course = CourseHooks::shared();
    SessionHooks m_session = SessionHooks::shared();
};

NavigationController *homeStack(AppDelegate *app)
{
    // Null when there is no centre tab controller, when it has no tabs, or when its first tab is
    // not a navigation controller; value(0) gives null for an empty list where at(0) would not be
    // allowed.
    return app->centerTabVC() ? qobject_cast<NavigationController *>(app->centerTabVC()->viewControllers().value(0)) : nullptr;
}

class DevScenesTest : public AppTest
{
protected:
    // Launches the app onto the development list and logs li in; the list, or null.
    PlaceholderListController *listAfterLogin()
    {
        AppDelegate *app = launch();
        loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
        m_stack = homeStack(app);
        return m_stack ? qobject_cast<PlaceholderListController *>(m_stack->topViewController()) : nullptr;
    }

    // Not owned; set by listAfterLogin and null until then.
    NavigationController *m_stack = nullptr;
};

// Taps the development list's row of that title, as a person would; whether there is one.
bool tapRow(PlaceholderListController *list, const QString &title)
{
    // The index in this list is used as the table's row in section 0, so the table must show the
    // home rows in the same order. If a title occurred twice, the last one would be tapped.
    const QList<PlaceholderRow> rows = PlaceholderRows::rows(PlaceholderRows::Tab::Home);
    int row = -1;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).title == title)
            row = i;
    }
    if (row < 0)
        return false;
    // The table is reloaded, laid out, scrolled and laid out again so that the row's cell is in
    // place before it is fetched and tapped.
    list->tableView()->reloadData();
    list->tableView()->layoutIfNeeded();
    list->tableView()->scrollToRow(IndexPath::forRow(row, 0), TableView::ScrollPosition::None, false);
    list->tableView()->layoutIfNeeded();
    list->tableView()->cellForRow(IndexPath::forRow(row, 0))->tap();
    return true;
}

} // namespace

TEST_F(DevScenesTest, TheListIsPushedOverTheHomeTabAndOpensEachSceneWithoutTheBottomBar)
{
    SceneVariable scene("list");
    AppDelegate *app = launch();
    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    NavigationController *stack = homeStack(app);
    ASSERT_TRUE(stack);
    // The home screen at the bottom and the development list above it.
    ASSERT_EQ(stack->viewControllers().size(), 2);
    EXPECT_TRUE(qobject_cast<MyHomeController *>(stack->viewControllers().first()));
    auto *list = qobject_cast<PlaceholderListController *>(stack->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->title(), QStringLiteral("开发场景"));
    EXPECT_EQ(list->tableView()->numberOfRows(0), int(PlaceholderRows::rows(PlaceholderRows::Tab::Home).size()));
    EXPECT_GT(list->tableView()->numberOfRows(0), 10);
    // "考试中心" is a home row.
    ASSERT_TRUE(tapRow(list, QStringLiteral("考试中心")));
    ASSERT_TRUE(qobject_cast<ExamTabController *>(stack->topViewController()));
    EXPECT_TRUE(stack->topViewController()->hidesBottomBarWhenPushed());
}

TEST_F(DevScenesTest, OneSceneOpensByItsClassOrItsTitle)
{
    // makeScene is called here before any launch, so the test installs the rows itself for the
    // lookup by title.
    installPlaceholderRows();
    std::unique_ptr<ViewController> byClass(DevScenes::makeScene(QStringLiteral("ExamTabController")));
    EXPECT_TRUE(qobject_cast<ExamTabController *>(byClass.get()));
    std::unique_ptr<ViewController> byTitle(DevScenes::makeScene(QStringLiteral("考试中心")));
    EXPECT_TRUE(qobject_cast<ExamTabController *>(byTitle.get()));
    // An unknown name gives null, so there is no screen to own or release.
    EXPECT_EQ(DevScenes::makeScene(QStringLiteral("NoSuchController")), nullptr);

    // Set only now, for the launch below; the direct calls above pass their names as arguments.
    SceneVariable scene("ExamTabController");
    AppDelegate *app = launch();
    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    NavigationController *stack = homeStack(app);
    ASSERT_TRUE(stack);
    ASSERT_TRUE(qobject_cast<ExamTabController *>(stack->topViewController()));
    EXPECT_TRUE(stack->topViewController()->hidesBottomBarWhenPushed());
}

// The per-course file list, which only the download pages could open, is a row of the list:
// it shows the records of the course whose download was asked for last.
TEST_F(DevScenesTest, TheFileListRowShowsTheNewestDownloadsRecords)
{
    SceneVariable scene("list");
    // Made after the scene variable and before the launch. Being destroyed in reverse order, the
    // hooks are restored first and the variable is unset last.
    CourseEngineHooks hooks;
    PlaceholderListController *list = listAfterLogin();
    ASSERT_TRUE(list);
    NavigationController *stack = m_stack;

    const auto manager = CourseManager::shareCourseManager();
    // 103 is asked for last although its id is the lower one, so a screen that took the highest id
    // would show 104 and fail. Each download is waited for before the next begins, which fixes
    // their order.
    for (const qint64 id : {104, 103}) {
        auto course = CourseModel::create();
        course->course_id = id;
        manager->downloadCourse(course, false, nullptr, nullptr);
        ASSERT_TRUE(waitUntil([&] { return manager->downloadedCourseForCourseid(id) != nullptr; }, 30000)) << id;
    }

    ASSERT_TRUE(tapRow(list, QStringLiteral("课程文件列表")));
    auto *files = qobject_cast<KvDownloadsController *>(stack->topViewController());
    ASSERT_TRUE(files);
    settle();
    EXPECT_EQ(files->course()->course_id.toLongLong(), 103);
    // Two courses were downloaded, yet one row is expected: the list holds the records of course
    // 103 alone.
    EXPECT_EQ(files->tableView()->numberOfRows(0), 1);
    EXPECT_TRUE(files->hidesBottomBarWhenPushed());
}

// The page-curl reader of the list is left by its back button, as every pushed screen is.
TEST_F(DevScenesTest, ThePageCurlReaderIsLeftByItsBackButton)
{
    SceneVariable scene("list");
    PlaceholderListController *list = listAfterLogin();
    ASSERT_TRUE(list);
    NavigationController *stack = m_stack;

    ASSERT_TRUE(tapRow(list, QStringLiteral("翻页阅读")));
    auto *reader = qobject_cast<PDFBrowserController *>(stack->topViewController());
    ASSERT_TRUE(reader);
    settle();
    BarButtonItem *back = reader->navigationItem()->leftBarButtonItem();
    ASSERT_TRUE(back);
    // Looks up the view drawn for the item, so that the click goes through the real button and not
    // straight to the item's action.
    View *button = stack->navigationBar()->viewForItem(back);
    ASSERT_TRUE(button);
    ASSERT_TRUE(button->isVisible());
    UiTest::click(button);
    settle();
    // The very same list object must be on top again, not a new one of its class.
    EXPECT_EQ(stack->topViewController(), list);
}
