#include "CourseScreensFixture.h"
#include "common/TestSupport.h"
#include "course/data/records/MemoryTaskModel.h"
#include "coursescreens/screens/CourseCurveController.h"
#include "coursescreens/screens/ExerciseViewController.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/web/WebView.h"
#include "toolkit/controller/ViewControllerCallback.h"


#include <gtest/gtest.h>

#include <memory>
#include <optional>

// The bundle's exercise and memory-curve pages in their hosts.
namespace {

QVariant challengePageScript(WebView *webView, const QString &script)
{
    auto result = std::make_shared<std::optional<QVariant>>();
    webView->runJavaScript(script, [result](const QVariant &value) { *result = value; });
    waitUntil([&] { return result->has_value(); }, 5000);
    return result->value_or(QVariant());
}

bool challengePageHolds(WebView *webView, const QString &script)
{
    return waitUntil([&] { return challengePageScript(webView, script).toBool(); }, 15000);
}

using ChallengePages = CourseScreensTest;

} // namespace

TEST_F(ChallengePages, CurvePageGetsItsPointAndHeightAndIsRefreshed)
{
    auto task = MemoryTaskModel::create();
    task->last_point = 3;
    auto *curve = new CourseCurveController;
    curve->setTask(task);
    EXPECT_EQ(curve->paramFromTask(), (QVariantMap{{QStringLiteral("number"), 3}, {QStringLiteral("height"), 182}}));
    show(curve);
    ASSERT_TRUE(challengePageHolds(curve->webView(), QStringLiteral("!!memory.params && memory.params.number === 3 "
                                                                    "&& memory.params.height === 182")));
    auto later = MemoryTaskModel::create();
    later->last_point = 4;
    curve->configWithMemoryModel(later);
    EXPECT_TRUE(challengePageHolds(curve->webView(), QStringLiteral("memory.refreshCount === 1 && memory.params.number === 4")));
    curve->pageRefresh({});
    ControllerTest::nextTurn();
    EXPECT_EQ(challengePageScript(curve->webView(), QStringLiteral("memory.refreshCount")).toInt(), 1)
        << "no parameters, no call";
}

TEST_F(ChallengePages, ExercisePageAsksBeforeLeavingUntilItUnlocks)
{
    show(new ViewController);
    auto *exercise = new ExerciseViewController;
    exercise->setCourse_id(qint64(122));
    exercise->setPassLevel(1);
    int results = 0;
    ViewControllerCallback::setOnResult(exercise, [&](bool, const QVariant &) { ++results; });
    show(exercise);
    ASSERT_TRUE(challengePageHolds(exercise->webView(), QStringLiteral("!!exercise.initData && exercise.initData.course_id === 122 "
                                                                       "&& exercise.initData.pass_level === 1")));
    EXPECT_TRUE(exercise->ifLockBackButton());

    exercise->actionAutoBack(nullptr);
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    AlertView *ask = AlertView::visibleAlerts().first();
    EXPECT_EQ(ask->message(), QStringLiteral("是否终止练习？"));
    ask->dismissWithClickedButtonIndex(ask->cancelButtonIndex(), false);
    stage().settle();
    EXPECT_EQ(navigation()->topViewController(), exercise) << "取消 stays";
    EXPECT_EQ(results, 0);

    challengePageScript(exercise->webView(), QStringLiteral("exercise.unlock(); true"));
    ASSERT_TRUE(waitUntil([&] { return !exercise->ifLockBackButton(); }));
    exercise->actionAutoBack(nullptr);
    stage().settle();
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
    EXPECT_NE(navigation()->topViewController(), exercise);
    EXPECT_EQ(results, 1);
}
