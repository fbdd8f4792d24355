#include "app/AppTestSupport.h"

#include "app/DevScenes.h"
#include "app/PlaceholderScreens.h"
#include "core/hooks/PlaceholderRows.h"
#include "exam/screens/ExamTabController.h"
#include "home/screens/MyHomeController.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/TabBarController.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/list/PlaceholderListController.h"

namespace {

using DevScenesTest = AppTest;

// LUMORA_SCENE for the life of the object.
class SceneVariable
{
public:
    explicit SceneVariable(const QByteArray &value) { qputenv("LUMORA_SCENE", value); }
    ~SceneVariable() { qunsetenv("LUMORA_SCENE"); }
};

NavigationController *homeStack(AppDelegate *app)
{
    return app->centerTabVC() ? qobject_cast<NavigationController *>(app->centerTabVC()->viewControllers().value(0)) : nullptr;
}

} // namespace

TEST_F(DevScenesTest, TheListIsPushedOverTheHomeTabAndOpensEachSceneWithoutTheBottomBar)
{
    SceneVariable scene("list");
    AppDelegate *app = launch();
    NavigationController *stack = homeStack(app);
    ASSERT_TRUE(stack);
    ASSERT_EQ(stack->viewControllers().size(), 2);
    EXPECT_TRUE(qobject_cast<MyHomeController *>(stack->viewControllers().first()));
    auto *list = qobject_cast<PlaceholderListController *>(stack->topViewController());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->title(), QStringLiteral("开发场景"));

    loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    EXPECT_EQ(list->tableView()->numberOfRows(0), int(PlaceholderRows::rows(PlaceholderRows::Tab::Home).size()));
    EXPECT_GT(list->tableView()->numberOfRows(0), 10);
    // "考试中心" is a home row.
    int examRow = -1;
    const QList<PlaceholderRow> rows = PlaceholderRows::rows(PlaceholderRows::Tab::Home);
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).title == QStringLiteral("考试中心"))
            examRow = i;
    }
    ASSERT_GE(examRow, 0);
    list->tableView()->layoutIfNeeded();
    list->tableView()->scrollToRow(IndexPath::forRow(examRow, 0), TableView::ScrollPosition::None, false);
    list->tableView()->layoutIfNeeded();
    list->tableView()->cellForRow(IndexPath::forRow(examRow, 0))->tap();
    ASSERT_TRUE(qobject_cast<ExamTabController *>(stack->topViewController()));
    EXPECT_TRUE(stack->topViewController()->hidesBottomBarWhenPushed());
}

TEST_F(DevScenesTest, OneSceneOpensByItsClassOrItsTitle)
{
    installPlaceholderRows();
    std::unique_ptr<ViewController> byClass(DevScenes::makeScene(QStringLiteral("ExamTabController")));
    EXPECT_TRUE(qobject_cast<ExamTabController *>(byClass.get()));
    std::unique_ptr<ViewController> byTitle(DevScenes::makeScene(QStringLiteral("考试中心")));
    EXPECT_TRUE(qobject_cast<ExamTabController *>(byTitle.get()));
    EXPECT_EQ(DevScenes::makeScene(QStringLiteral("NoSuchController")), nullptr);

    SceneVariable scene("ExamTabController");
    AppDelegate *app = launch();
    NavigationController *stack = homeStack(app);
    ASSERT_TRUE(stack);
    ASSERT_TRUE(qobject_cast<ExamTabController *>(stack->topViewController()));
    EXPECT_TRUE(stack->topViewController()->hidesBottomBarWhenPushed());
}
