/*
 * Loads the web pages for the memory curve and for exercises in their host screens and drives them
 * through script, reading back both the page's state and the requests the test service counted.
 * The curve test checks the parameters passed at opening and at a refresh. The exercise test plays
 * one run from the first question to its end, then opens a second host on the same course; that
 * part relies on the run the first one left finished.
 */
#include "CourseScreensFixture.h"
#include "PageSupport.h"
#include "common/TestSupport.h"
#include "course/data/records/MemoryTaskModel.h"
#include "coursescreens/screens/CourseCurveController.h"
#include "coursescreens/screens/ExerciseViewController.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/web/WebView.h"
#include "toolkit/controller/ViewControllerCallback.h"

#include <gtest/gtest.h>

// The bundle's exercise and memory-curve pages in their hosts.
namespace {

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
    ASSERT_TRUE(ExamPage::waitForScript(curve->webView(), QStringLiteral("!!memory.params && memory.params.number === 3 "
                                                                    "&& memory.params.height === 182")));
    // A new task on an open page must arrive as one refresh: the count is 1 and the number changes
    // from 3 to 4.
    auto later = MemoryTaskModel::create();
    later->last_point = 4;
    curve->configWithMemoryModel(later);
    EXPECT_TRUE(ExamPage::waitForScript(curve->webView(), QStringLiteral("memory.refreshCount === 1 && memory.params.number === 4")));
    curve->pageRefresh({});
    // Gives a wrongly sent call a turn of the event loop to arrive before the count is read.
    ControllerTest::nextTurn();
    EXPECT_EQ(ExamPage::runScript(curve->webView(), QStringLiteral("memory.refreshCount")).toInt(), 1)
        << "no parameters, no call";
}

TEST_F(ChallengePages, AnExerciseRunGoesToItsEndAndAFinishedOneStartsAgain)
{
    using namespace ExamPage;
    show(new ViewController);
    auto *exercise = new ExerciseViewController;
    exercise->setCourse_id(qint64(122));
    exercise->setPassLevel(1);
    int results = 0;
    // Counts the results reported to the opener; staying must leave it at 0 and finishing must
    // bring it to 1.
    ViewControllerCallback::setOnResult(exercise, [&](bool, const QVariant &) { ++results; });
    show(exercise);
    WebView *page = exercise->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("run")));
    EXPECT_TRUE(runScript(page, QStringLiteral("LumoraKit.page.startData.course_id === 122 && LumoraKit.page.startData.pass_level === 1")).toBool());
    EXPECT_EQ(trainingCount(QStringLiteral("studyTask/practice/getExerciseInfo")), 1);
    EXPECT_EQ(lastQuery(QStringLiteral("studyTask/practice/getExercise")).queryItemValue(QStringLiteral("course_id")), QStringLiteral("122"));
    // Locked while a run is going on, which is what makes leaving ask first.
    EXPECT_TRUE(exercise->ifLockBackButton());
    const QString progress = QStringLiteral("document.querySelector('h1').innerText");
    const QString first = runScript(page, progress).toString();
    EXPECT_TRUE(first.startsWith(QStringLiteral("第1题/共"))) << first.toStdString();

    // Leaving in the middle of the run asks; 取消 stays.
    exercise->actionAutoBack(nullptr);
    ASSERT_EQ(AlertView::visibleAlerts().size(), 1);
    AlertView *ask = AlertView::visibleAlerts().first();
    EXPECT_EQ(ask->message(), QStringLiteral("是否终止练习？"));
    ask->dismissWithClickedButtonIndex(ask->cancelButtonIndex(), false);
    stage().settle();
    EXPECT_EQ(navigation()->topViewController(), exercise) << "取消 stays";
    EXPECT_EQ(results, 0);

    // Nothing answered, nothing sent.
    ASSERT_TRUE(press(page, QStringLiteral("提交答案")));
    EXPECT_TRUE(waitForText(page, QStringLiteral("请先作答")));
    EXPECT_EQ(trainingCount(QStringLiteral("studyTask/practice/answer")), 0);

    // Each question: the server's verdict, then the next, until none is left.
    int answered = 0;
    // The guard ends the loop after 50 questions should the run not reach its end, so a failure
    // cannot hang the test.
    for (int guard = 0; guard < 50 && screenOf(page) == QStringLiteral("run"); ++guard) {
        // The answer's form follows the kind: a letter up to 3, a list of texts for 4, one text
        // otherwise. Whether it is right does not matter, as both verdicts are accepted.
        const int kind = runScript(page, QStringLiteral("Number(document.querySelector('fieldset.kit-question').dataset.kind)")).toInt();
        ASSERT_TRUE(answer(page, shownQuestion(page), kind <= 3 ? QVariant(QStringLiteral("A")) : kind == 4 ? QVariant(QVariantList{QStringLiteral("客户")}) : QVariant(QStringLiteral("客户"))));
        ASSERT_TRUE(press(page, QStringLiteral("提交答案")));
        ASSERT_TRUE(waitForScript(page, QStringLiteral("!document.querySelector('.kit-question-result').hidden")));
        ++answered;
        const QString verdict = runScript(page, QStringLiteral("document.querySelector('.kit-question-result').innerText")).toString();
        EXPECT_TRUE(verdict.contains(QStringLiteral("回答正确")) || verdict.contains(QStringLiteral("回答错误"))) << verdict.toStdString();
        EXPECT_TRUE(verdict.contains(QStringLiteral("正确答案：")));
        EXPECT_EQ(trainingCount(QStringLiteral("studyTask/practice/answer")), answered);
        if (!hasButton(page, QStringLiteral("下一题")))
            break;
        ASSERT_TRUE(press(page, QStringLiteral("下一题")));
        // Rebuilds the heading from the first one: with 第1题/共5题, the part after 共 is 5题, so after
        // one answer the page must show 第2题/共5题.
        ASSERT_TRUE(waitForScript(page, progress + QStringLiteral(" === %1").arg(literal(QStringLiteral("第%1题/共").arg(answered + 1) + first.section(QStringLiteral("共"), 1)))));
    }
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("run-end")));
    EXPECT_EQ(QStringLiteral("第1题/共%1题").arg(answered), first) << "the run's questions, each once";
    EXPECT_TRUE(shownText(page).contains(QStringLiteral("本轮练习已完成")));
    EXPECT_FALSE(hasButton(page, QStringLiteral("再练一轮")));
    // The page tells the host about the end in its own time, so the lock is waited for, not read
    // at once.
    ASSERT_TRUE(waitUntil([&] { return !exercise->ifLockBackButton(); })) << "the run is over";
    EXPECT_EQ(trainingCount(QStringLiteral("studyTask/practice/finishRun")), 0);
    ASSERT_TRUE(press(page, QStringLiteral("完成")));
    ASSERT_TRUE(waitUntil([&] { return results == 1; }));
    stage().settle();
    EXPECT_NE(navigation()->topViewController(), exercise);

    // Opened on the finished run: the end, and another round on request.
    auto *again = new ExerciseViewController;
    again->setCourse_id(qint64(122));
    again->setPassLevel(1);
    show(again);
    // The new host has its own web view; the old pointer belongs to the screen that was left.
    page = again->webView();
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("run-end")));
    EXPECT_TRUE(shownText(page).contains(QStringLiteral("本轮练习已完成")));
    ASSERT_TRUE(waitUntil([&] { return !again->ifLockBackButton(); }));
    ASSERT_TRUE(press(page, QStringLiteral("再练一轮")));
    ASSERT_TRUE(waitForScreen(page, QStringLiteral("run")));
    // Counts are totals of the test, so 1 also shows that the first run needed no restart.
    EXPECT_EQ(trainingCount(QStringLiteral("studyTask/practice/updateState")), 1);
    EXPECT_TRUE(again->ifLockBackButton()) << "a run is going on again";
    // The new round starts at question 1 with as many questions as before.
    EXPECT_EQ(runScript(page, progress).toString(), first);
}
