/*
 * Checks the exam detail screen in two layers. The rules run without a screen: startStateOf turns
 * an exam and a given time into the start button's state and title, and ExamDetailInfoCellModel
 * turns numbers into text. The screen tests then log in, show the controller in a navigation
 * stack, wait for the detail to fill the table and press the buttons. The number of detail
 * requests the server received tells whether the screen reloaded. Taps and pushes need a settle
 * before the screen or the stack is read.
 */
#include "ExamFixture.h"

#include "platform/controllers/ControllerTestSupport.h"
#include "platform/ui/UiTestSupport.h"

#include "exam/data/ExamModel.h"
#include "exam/screens/ExamDetailController.h"
#include "exam/screens/ExamDetailDescCell.h"
#include "exam/screens/ExamDetailInfoCellModel.h"
#include "exam/screens/ExamHistoryController.h"
#include "exam/screens/ExamStartController.h"
#include "exam/screens/MyExamRankController.h"
#include "platform/controllers/BarButtonItem.h"
#include "platform/controllers/NavigationController.h"
#include "platform/controllers/NavigationItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/color/AppColor.h"

#include <gtest/gtest.h>

namespace {

// Builds the exam directly instead of from JSON, so a case can combine times and counts freely. A
// total of 0 means unlimited attempts, and rest then plays no part.
ExamModel examWith(QDateTime begin, QDateTime end, qint64 total, qint64 rest, qint64 status)
{
    ExamModel model;
    model.beginTime = begin;
    model.endTime = end;
    model.examCount = total;
    model.restCount = rest;
    model.examStatus = status;
    return model;
}

} // namespace

// Time is judged before attempts: an exam with 0 of 3 attempts left is still reported as not open
// or closed while its time does not fit. Inside its time, a used-up limit disables the button;
// otherwise a passed exam gets the challenge title, and the remaining attempts are named when
// there is a limit.
TEST(ExamDetailRules, StartButtonFollowsTheFirstRuleThatApplies)
{
    // The time is handed to the rule as an argument, so the cases do not depend on the real clock.
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));
    const QDateTime past = now.addDays(-1);
    const QDateTime future = now.addDays(1);
    // Two boundaries to keep: an exam whose end equals now is still open, and unreadable times
    // close nothing, so an exam with neither time can be started.
    const struct
    {
        const char *what;
        ExamModel exam;
        bool enabled;
        QString title;
    } cases[] = {
        {"not yet open", examWith(future, future.addDays(5), 3, 0, 0), false, QStringLiteral("考试未开始")},
        {"closed, whatever the attempts", examWith(past, past, 3, 0, 0), false, QStringLiteral("考试已截止")},
        {"closing at this minute", examWith(past, now, 0, 0, 0), true, QStringLiteral("开始考试")},
        {"unlimited attempts", examWith(past, future, 0, 0, 0), true, QStringLiteral("开始考试")},
        {"attempts used up", examWith(past, future, 3, 0, 0), false, QStringLiteral("尝试次数已用尽")},
        {"passed, attempts left", examWith(past, future, 3, 2, 1), true, QStringLiteral("挑战更高（剩余2次尝试）")},
        {"one attempt", examWith(past, future, 1, 1, 0), true, QStringLiteral("开始考试（剩余1次尝试）")},
        {"unreadable times", examWith(QDateTime(), QDateTime(), 0, 0, 0), true, QStringLiteral("开始考试")},
    };
    for (const auto &c : cases) {
        const ExamDetailController::StartState state = ExamDetailController::startStateOf(c.exam, now);
        EXPECT_EQ(state.enabled, c.enabled) << c.what;
        EXPECT_EQ(state.title, c.title) << c.what;
    }
}

TEST(ExamDetailRules, FactsAreWrittenOut)
{
    const auto facts = [](qint64 duration, qint64 total, qint64 single, qint64 judgement, qint64 multi) {
        ExamModel model;
        model.duration = duration;
        model.examCount = total;
        // The total is the sum of the three kinds, so the number in front always agrees with the
        // ones in the brackets.
        model.exerciseCount = single + judgement + multi;
        model.singleChoiceCount = single;
        model.judgementCount = judgement;
        model.multiChoiceCount = multi;
        model.totalScore = 100;
        model.bestScore = 72.5;
        return ExamDetailInfoCellModel(model);
    };
    // Duration is in seconds and shown in whole minutes: 90 / 60 gives 1 and the other 30 seconds
    // are dropped. The judgement count of 0 is left out of the brackets, while 10 + 5 gives the 15
    // in front.
    const ExamDetailInfoCellModel typical = facts(90, 3, 10, 0, 5);
    EXPECT_EQ(typical.durationText(), QStringLiteral("1分钟"));
    EXPECT_EQ(typical.examCountText(), QStringLiteral("3次"));
    EXPECT_EQ(typical.exerciseText(), QStringLiteral("15题 包含（单选题10题、多选题5题）"));
    // A whole score is written without decimals, 100 rather than 100.0, while 72.5 keeps its half.
    EXPECT_EQ(ExamDetailInfoCellModel::scoreText(typical.totalScore), QStringLiteral("100分"));
    EXPECT_EQ(ExamDetailInfoCellModel::scoreText(typical.bestScore), QStringLiteral("72.5分"));

    // Zero means no limit for duration and attempts, but for exercises it is a plain count, so the
    // text keeps its brackets with nothing between them.
    const ExamDetailInfoCellModel open = facts(0, 0, 0, 0, 0);
    EXPECT_EQ(open.durationText(), QStringLiteral("不限"));
    EXPECT_EQ(open.examCountText(), QStringLiteral("不限"));
    EXPECT_EQ(open.exerciseText(), QStringLiteral("0题 包含（）"));
    EXPECT_EQ(facts(3600, 1, 0, 4, 0).exerciseText(), QStringLiteral("4题 包含（判断题4题）"));
}

TEST_F(ExamTest, DetailShowsTheExamAndReloadsAfterAnAttempt)
{
    loginLi();
    ControllerTest::Stage stage;
    auto *navigation = new NavigationController(new ViewController);
    stage.setRoot(navigation);
    auto *detail = ExamDetailController::loadFromSB();
    detail->setExamId(3001);
    navigation->pushViewController(detail, true);
    stage.settle();
    EXPECT_EQ(detail->title(), QStringLiteral("考试详情"));
    // The rows stand for the detail having arrived; the buttons are read after this, since their
    // state depends on the exam.
    ASSERT_TRUE(waitUntil([&] { return detail->tableView()->numberOfRows(0) == 3; }));
    stage.settle();
    // This first load is the baseline for the counts below: 2 after coming back from an attempt,
    // and still 2 at the end.
    EXPECT_EQ(trainingCount(QStringLiteral("examtask/info/get")), 1);

    EXPECT_TRUE(detail->btnStart()->isEnabled());
    EXPECT_EQ(detail->btnStart()->title(Control::Normal), QStringLiteral("开始考试（剩余2次尝试）"));
    EXPECT_EQ(detail->btnStart()->backgroundColor(), AppColor::colorWithHexString(QStringLiteral("#289b62")));
    EXPECT_TRUE(detail->btnHistory()->isEnabled());
    EXPECT_EQ(detail->btnHistory()->backgroundColor(), AppColor::colorWithHexString(QStringLiteral("#ffffff")));

    // The long description is folded with "more"; unfolding shows it all for good.
    auto *desc = qobject_cast<ExamDetailDescCell *>(detail->tableView()->cellForRow(IndexPath{0, 1}));
    ASSERT_TRUE(desc);
    EXPECT_FALSE(desc->btnMore()->isHidden());
    // Measured while folded, because the same row is measured again after the tap and has to be
    // taller.
    const double folded = detail->tableView()->rectForRow(IndexPath{0, 1}).height();
    desc->btnMore()->sendActionsForControlEvents(Control::TouchUpInside);
    stage.settle();
    EXPECT_EQ(detail->descRows(), 0);
    EXPECT_GT(detail->tableView()->rectForRow(IndexPath{0, 1}).height(), folded);
    // The cell is looked up again because unfolding may make the table build a new one, so the
    // earlier pointer must not be relied on.
    desc = qobject_cast<ExamDetailDescCell *>(detail->tableView()->cellForRow(IndexPath{0, 1}));
    ASSERT_TRUE(desc);
    EXPECT_TRUE(desc->btnMore()->isHidden());
    // The picture is just written out for viewing; no check compares it.
    stage.window()->screenshot().save(UiTest::screenFile(QStringLiteral("exam-detail.png")));

    // The start button opens the exam page for this exam; coming back asks for the detail
    // once, and a later return without starting does not.
    detail->btnStart()->sendActionsForControlEvents(Control::TouchUpInside);
    stage.settle();
    auto *page = qobject_cast<ExamStartController *>(navigation->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->examId().toLongLong(), 3001);
    // Opening the exam page raises this flag, and coming back uses it up for one reload. The later
    // returns from ranking and history find it down.
    EXPECT_TRUE(detail->needRefresh());
    // A locked page would answer the back action with a question and stay on the stack, so it is
    // unlocked first.
    page->setIfLockBackButton(false);
    page->actionAutoBack(nullptr);
    stage.settle();
    ASSERT_EQ(navigation->topViewController(), detail);
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("examtask/info/get")) == 2; }));
    EXPECT_EQ(detail->descRows(), 0) << "the description stays unfolded";

    detail->rank();
    stage.settle();
    auto *ranking = qobject_cast<MyExamRankController *>(navigation->topViewController());
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->examId().toLongLong(), 3001);
    navigation->popViewControllerAnimated(true);
    stage.settle();
    detail->btnHistory()->sendActionsForControlEvents(Control::TouchUpInside);
    stage.settle();
    auto *history = qobject_cast<ExamHistoryController *>(navigation->topViewController());
    ASSERT_TRUE(history);
    EXPECT_EQ(history->examId().toLongLong(), 3001);
    navigation->popViewControllerAnimated(true);
    stage.settle();
    // An unwanted third request would need a moment to reach the server; counting at once could
    // miss it.
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(trainingCount(QStringLiteral("examtask/info/get")), 2);
}

TEST_F(ExamTest, DetailButtonsOfAnExamWithoutHistoryOrAttempts)
{
    loginLi();
    ControllerTest::Stage stage;
    // History and start are independent: an exam with no attempts left or past its end can still
    // open its history, while 3005 can be started although it has none.
    const struct
    {
        qint64 id;
        bool history;
        bool start;
        QString title;
    } cases[] = {
        {3005, false, true, QStringLiteral("开始考试")},
        {3003, true, false, QStringLiteral("尝试次数已用尽")},
        {3002, false, false, QStringLiteral("考试未开始")},
        {3102, true, false, QStringLiteral("考试已截止")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        auto *detail = ExamDetailController::loadFromSB();
        detail->setExamId(c.id);
        // Each exam gets a new controller as the root of the same stage, so no state carries over
        // from the case before.
        stage.setRoot(new NavigationController(detail));
        stage.settle();
        ASSERT_TRUE(waitUntil([&] { return detail->tableView()->numberOfRows(0) == 3; }));
        EXPECT_EQ(detail->btnHistory()->isEnabled(), c.history);
        EXPECT_EQ(detail->btnHistory()->backgroundColor(),
                  AppColor::colorWithHexString(c.history ? QStringLiteral("#ffffff") : QStringLiteral("#e3e3e3")));
        EXPECT_EQ(detail->btnStart()->isEnabled(), c.start);
        EXPECT_EQ(detail->btnStart()->title(Control::Normal), c.title);
        // The colour of an enabled start button is covered by the test above, so just the grey of
        // a disabled one is checked here.
        if (!c.start) {
            EXPECT_EQ(detail->btnStart()->backgroundColor(), AppColor::colorWithHexString(QStringLiteral("#e3e3e3")));
        }
    }
}
