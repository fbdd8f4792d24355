#include "app/AppTestSupport.h"

#include "core/hooks/PlanHooks.h"
#include "home/data/TodoManager.h"
#include "home/screens/TodoStartup.h"

namespace {

class WeeklyTodo : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        TodoManager::dropShared();
        installTodoHooks();
    }
    void TearDown() override
    {
        PlanHooks::shared() = {};
        TodoManager::dropShared();
        AppTest::TearDown();
    }
};

} // namespace

TEST_F(WeeklyTodo, ShowingTheMainSceneKeepsTheWeeklyTodoOnceForEachUser)
{
    launch();
    for (int login = 0; login < 2; ++login) {
        loginToMain(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
        const UserModel::Ptr li = UserModel::currentUser();
        const auto kept = TodoManager::loadFromFile(li->userResPath(TodoManager::kFileName));
        ASSERT_EQ(kept->todoArray.size(), 1);
        EXPECT_EQ(kept->todoArray.first()->title, QStringLiteral("学习跟踪"));
        EXPECT_EQ(kept->todoArray.first()->fireDate.time(), QTime(20, 0));
        li->logoutOnSucc(nullptr, nullptr);
        ASSERT_TRUE(rootAs<LumoraLoginController>());
        settle();
    }
    loginToMain(QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321"));
    EXPECT_EQ(TodoManager::loadFromFile(UserModel::currentUser()->userResPath(TodoManager::kFileName))->todoArray.size(), 1);
}
