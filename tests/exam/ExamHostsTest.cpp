/*
 * Drives the screens that host web pages by playing the page: messages go in through the bridge,
 * and the tests check the title, lock, alerts, notifications, parameters and navigation stack that
 * result. HostTest logs in and shows a navigation stack with a plain root, and push puts a host on
 * top, so a depth of 2 means the host is still there and 1 that it has closed. The lock decides
 * what the back action does: a locked exam asks first. Anything that moves the stack needs a
 * settle before it is checked.
 */
#include "ExamFixture.h"
#include "PageSupport.h"

#include "platform/controllers/ControllerTestSupport.h"

#include "coursescreens/screens/CourseEvaluateController.h"
#include "exam/screens/ExamHistoryController.h"
#include "exam/screens/ExamNotifications.h"
#include "exam/screens/ExamStartController.h"
#include "exam/screens/ExamViewController.h"
#include "exam/screens/LotteryController.h"
#include "exam/screens/LotteryHistoryController.h"
#include "exam/screens/LotteryPrizeController.h"
#include "exam/screens/PractiseController.h"
#include "exam/screens/ReportHomeController.h"
#include "exam/screens/ReportLoginController.h"
#include "exam/screens/ReportOnlineController.h"
#include "exam/screens/ReportScoreController.h"
#include "home/data/TodoManager.h"
#include "home/screens/TodoStartup.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/AlertView.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "player/screens/PractiseControllerDelegate.h"
#include "report/screens/MonthlyReportController.h"
#include "report/screens/RecentLoginTimeController.h"
#include "report/screens/ReportScreensStartup.h"
#include "report/screens/StudentSelector2Controller.h"
#include "report/screens/StudentSelectorController.h"
#include "toolkit/dialog/ConfirmViewController2.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A host pushed onto a stack in a shown window, played by the test as its page.
class HostTest : public ExamTest
{
protected:
    void SetUp() override
    {
        ExamTest::SetUp();
        // The login comes before a host is made, because the course exam puts this user's staff_id
        // into its parameters.
        user = loginLi();
        stage = std::make_unique<ControllerTest::Stage>();
        navigation = new NavigationController(new ViewController);
        stage->setRoot(navigation);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: alerts close while the stage still exists, and the
        // stage goes before the session its screens were using. navigation must not be touched
        // after the reset.
        ExamPage::closeAlerts();
        stage.reset();
        ExamTest::TearDown();
    }
    // The host with no page of its own: the test plays the page, and the shipped page (which
    // sends its own lock and unlock) would race with it.
    template<class Host>
    Host *push(Host *host)
    {
        // Has to come before the push, which brings the host on screen and would start its own
        // page.
        host->setHtmlPath(QString());
        navigation->pushViewController(host, true);
        stage->settle();
        return host;
    }
    // A message from the page.
    static void send(HtmlBaseController *host, const QString &name, const QVariant &data = {})
    {
        // The page's reply is thrown away; a test that needs the answer calls receive itself.
        host->bridge()->receive(name, data, [](const QVariant &) {});
    }
    // The plain root counts too, so one pushed host makes 2.
    int depth() const { return int(navigation->viewControllers().size()); }
    void settle() { stage->settle(); }

    UserModel::Ptr user;
    std::unique_ptr<ControllerTest::Stage> stage;
    NavigationController *navigation = nullptr;
};

// Counts finishes and deliberately closes nothing, so a test can see what the host does by itself.
class RecordingPractiseDelegate final : public QObject, public PractiseControllerDelegate
{
public:
    int finished = 0;
    void practiseControllerDidFinish(PractiseController *) override { ++finished; }
    void practiseControllerDidCancel(PractiseController *) override {}
};

// Gives null for no alert and also for several, so asserting on the result catches a question
// asked twice as well as one not asked.
AlertView *onlyAlert()
{
    const QList<AlertView *> alerts = AlertView::visibleAlerts();
    return alerts.size() == 1 ? alerts.first() : nullptr;
}

} // namespace

// Runs the same steps as exam and as practice: the mode changes the title, the question and
// is_practice, but not the locking.
TEST_F(HostTest, CourseExamAsksBeforeLeavingInItsMode)
{
    for (const bool practise : {false, true}) {
        SCOPED_TRACE(practise);
        auto *host = new ExamViewController;
        auto course = CourseModel::create();
        course->course_id = 42;
        host->setCourse(course);
        host->setIsPractise(practise);
        push(host);
        EXPECT_EQ(host->title(), practise ? QStringLiteral("练习") : QStringLiteral("考试"));
        const QVariantMap param = *host->h5Param();
        // The type is checked as well as the value because QVariant converts silently: a course_id
        // sent as the text "42" would also read as 42.
        EXPECT_EQ(param.value(QStringLiteral("course_id")).metaType().id(), QMetaType::LongLong);
        EXPECT_EQ(param.value(QStringLiteral("course_id")).toLongLong(), 42);
        EXPECT_EQ(param.value(QStringLiteral("staff_id")).metaType().id(), QMetaType::QString);
        EXPECT_EQ(param.value(QStringLiteral("staff_id")).toString(), user->staff_id.toString());
        EXPECT_EQ(param.value(QStringLiteral("is_practice")), QVariant(practise));
        EXPECT_TRUE(host->ifLockBackButton()) << "locked from the start";

        // The page's own "quit" asks too while locked; "取消" stays.
        send(host, QStringLiteral("quit"));
        AlertView *alert = onlyAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), practise ? QStringLiteral("是否终止练习？") : QStringLiteral("是否终止考试？"));
        alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex(), false);
        settle();
        // Root and host are both still there, so the refusal left the stack alone.
        EXPECT_EQ(depth(), 2);
        // "确定" leaves.
        host->actionAutoBack(nullptr);
        alert = onlyAlert();
        ASSERT_TRUE(alert);
        // Takes the button that is not cancel, whichever side it is on: 1 if cancel is 0,
        // otherwise 0. This works for an alert with two buttons.
        alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex() == 0 ? 1 : 0, false);
        settle();
        EXPECT_EQ(depth(), 1);
    }
}

TEST_F(HostTest, CourseExamOpensTheEvaluationComposerForItsCourse)
{
    auto *host = new ExamViewController;
    auto course = CourseModel::create();
    course->course_id = 42;
    host->setCourse(course);
    push(host);
    send(host, QStringLiteral("gotoCourseEvaluate"));
    settle();
    auto *composer = qobject_cast<CourseEvaluateController *>(navigation->topViewController());
    ASSERT_TRUE(composer);
    // Compares the pointers, not the ids: the composer has to work on the very course the host was
    // given.
    EXPECT_EQ(composer->course(), course);
    // Root, exam and composer: the exam stays underneath, so going back from the composer returns
    // to it.
    EXPECT_EQ(depth(), 3);
}

// The back action asks while the page is locked, as in the course exam, but here the page's "quit"
// does not: it closes the host directly.
TEST_F(HostTest, ExamTaskPageLockUnlockAndQuit)
{
    auto *host = push(new ExamStartController);
    host->setExamId(3001);
    EXPECT_EQ(host->title(), QStringLiteral("考试"));
    send(host, QStringLiteral("unlock"));
    EXPECT_FALSE(host->ifLockBackButton());
    send(host, QStringLiteral("lock"));
    host->actionAutoBack(nullptr);
    ASSERT_TRUE(onlyAlert());
    // Closing the alert without an answer must not count as a yes, hence the depth of 2 below.
    ExamPage::closeAlerts();
    settle();
    EXPECT_EQ(depth(), 2);
    // "quit" leaves at once, locked or not.
    send(host, QStringLiteral("quit"));
    settle();
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
    EXPECT_EQ(depth(), 1);
}

// The host requests the paper as it loads, and the page's first read of the same path and
// parameters is answered from that request. One request in total shows that the two were matched;
// a mismatch would fetch the paper twice.
TEST_F(HostTest, AnExamsHostAsksForItsPaperAsThePageLoadsAndThePageReadsThatOne)
{
    struct Case
    {
        const char *name;
        std::function<HtmlBaseController *()> make;
        QString path;
        QVariantMap param; // as the page sends it, its numbers JSON's
    };
    // The page's numbers arrive as doubles, 3001.0, while the host holds integers. The match must
    // not depend on that difference, or the early request would never be used.
    const QList<Case> cases{
        {"exam centre",
         [] {
             auto *host = new ExamStartController;
             host->setExamId(3001);
             return host;
         },
         QStringLiteral("examtask/paper/get"), QVariantMap{{QStringLiteral("examtask_id"), 3001.0}}},
        {"course",
         [] {
             auto *host = new ExamViewController;
             auto course = CourseModel::create();
             course->course_id = 115;
             host->setCourse(course);
             return host;
         },
         QStringLiteral("exam/paper/get"), QVariantMap{{QStringLiteral("course_id"), 115.0}, {QStringLiteral("is_practice"), false}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Counted from here, so the check is on this case's own requests and not on an absolute
        // number.
        const int before = trainingCount(c.path);
        HtmlBaseController *host = push(c.make());
        // No page has asked: the host did, as it loaded the page.
        ASSERT_TRUE(waitUntil([&] { return trainingCount(c.path) == before + 1; }));
        QVariantList answers;
        host->bridge()->receive(QStringLiteral("httpHandler"),
                                QVariantMap{{QStringLiteral("method"), QStringLiteral("get")},
                                            {QStringLiteral("path"), c.path},
                                            {QStringLiteral("param"), c.param}},
                                [&answers](const QVariant &answer) { answers.append(answer); });
        ASSERT_TRUE(waitUntil([&] { return !answers.isEmpty(); }));
        EXPECT_FALSE(answers.first().toMap().contains(QStringLiteral("appcall_status")));
        EXPECT_FALSE(answers.first().toMap().value(QStringLiteral("exam_name")).toString().isEmpty());
        // Gives a second request time to reach the server before the count is read again.
        settle();
        EXPECT_EQ(trainingCount(c.path), before + 1) << "the page's read took its host's";
        navigation->popViewControllerAnimated(false);
        settle();
    }
}

// Each message posts one notification whatever it carries. Its userInfo is filled from an object;
// missing data and a plain text both leave it empty, so an observer must cope with an empty map.
TEST_F(HostTest, PassedNoticeCarriesOnlyAnObject)
{
    auto *host = push(new ExamStartController);
    QList<Notification> seen;
    // Declared after seen and so destroyed before it; the callback registered with this receiver
    // writes into seen.
    QObject receiver;
    NotificationCenter::defaultCenter()->observe(&receiver, H5ExamPassedNotification,
                                                 [&](const Notification &notice) { seen.append(notice); });
    const QVariantMap passed{{QStringLiteral("exam_id"), 3001}};
    send(host, QStringLiteral("notifyCourseListRefresh"), passed);
    send(host, QStringLiteral("notifyCourseListRefresh"));
    send(host, QStringLiteral("notifyCourseListRefresh"), QStringLiteral("not an object"));
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen.at(0).userInfo, passed);
    EXPECT_EQ(seen.at(0).sender, static_cast<const void *>(host));
    EXPECT_TRUE(seen.at(1).userInfo.isEmpty());
    EXPECT_TRUE(seen.at(2).userInfo.isEmpty());
}

TEST_F(HostTest, PractiseStartsWithWhatItHas)
{
    const QVariantList exercises{QVariantMap{{QStringLiteral("question"), QStringLiteral("1+1=?")}}};
    const QVariantMap images{{QStringLiteral("http://host/a.png"), QStringLiteral("/tmp/a.png")}};
    // Exercises win over the node id: when they are set, node_id is left out even though "n1" is
    // given. Images go along with exercises and are dropped without them, as in "node only". With
    // nothing set, the parameters are an empty map, not a missing one.
    const struct
    {
        const char *what;
        std::optional<QVariantList> exercises;
        std::optional<QVariantMap> images;
        QString nodeId;
        QVariantMap param;
    } cases[] = {
        {"exercises and files", exercises, images, QStringLiteral("n1"),
         {{QStringLiteral("exercise_data"), exercises}, {QStringLiteral("images"), images}}},
        {"exercises only", exercises, std::nullopt, QStringLiteral("n1"), {{QStringLiteral("exercise_data"), exercises}}},
        {"node only", std::nullopt, images, QStringLiteral("n1"), {{QStringLiteral("node_id"), QStringLiteral("n1")}}},
        {"nothing", std::nullopt, std::nullopt, QString(), {}},
    };
    for (const auto &c : cases) {
        // These hosts are never pushed: the parameters can be read without showing the screen.
        PractiseController host;
        host.setExercise_list(c.exercises);
        host.setUrlAndFilePathMapp(c.images);
        host.setNodeId(c.nodeId);
        EXPECT_EQ(*host.h5Param(), c.param) << c.what;
    }

    auto *host = push(new PractiseController);
    EXPECT_EQ(host->title(), QStringLiteral("练习"));
    // Without a delegate or a submit block, the page's calls do nothing.
    send(host, QStringLiteral("quit"));
    send(host, QStringLiteral("readCourseWare"));
    settle();
    EXPECT_EQ(depth(), 2);
    RecordingPractiseDelegate delegate;
    int submitted = 0;
    host->setDelegate(&delegate);
    host->setOnSubmit([&submitted] { ++submitted; });
    send(host, QStringLiteral("quit"));
    send(host, QStringLiteral("readCourseWare"));
    host->actionFinish();
    // One finish comes from the page's "quit" and one from actionFinish. "readCourseWare" goes to
    // the submit block instead, which is why submitted is 1.
    EXPECT_EQ(delegate.finished, 2);
    EXPECT_EQ(submitted, 1);
    EXPECT_EQ(depth(), 2) << "closing is the delegate's";
}

TEST_F(HostTest, AnswerReviewIsTheExamPageInReviewMode)
{
    auto *host = new ExamHistoryController;
    host->setExamId(3001);
    push(host);
    EXPECT_EQ(host->title(), QStringLiteral("答卷回顾"));
    const QVariantMap param = *host->h5Param();
    EXPECT_EQ(param.value(QStringLiteral("examtask_id")).metaType().id(), QMetaType::LongLong);
    EXPECT_EQ(param.value(QStringLiteral("is_history")).metaType().id(), QMetaType::Bool);
    EXPECT_TRUE(param.value(QStringLiteral("is_history")).toBool());
    // With no handler for "lock" the page cannot lock this screen, so the back action below leaves
    // without asking.
    EXPECT_FALSE(host->bridge()->hasHandler(QStringLiteral("lock")));
    ViewControllerAutoBackBarItem::actionAutoBack(host, nullptr);
    settle();
    EXPECT_TRUE(AlertView::visibleAlerts().isEmpty());
    EXPECT_EQ(depth(), 1);
}

TEST_F(HostTest, ReportHomeOpensTheReportOfEachCode)
{
    // The reports of codes 2, 3, 6 and 7, and the to-do list, come with later subsystems.
    installReportScreenHooks();
    // The hooks are installed before the home screen is pushed, since it settles the to-do on
    // opening and then opens the reports by code.
    installTodoHooks();
    auto reportTodo = TodoModel::create();
    reportTodo->response_action = TodoModel::ReportAction;
    // Has to be in the list before the push: opening the report home is what marks it finished.
    TodoManager::shareTodoManager()->todoArray = {reportTodo};
    auto *home = push(new ReportHomeController);
    EXPECT_EQ(home->title(), QStringLiteral("报表查询"));
    EXPECT_TRUE(home->hidesBottomBarWhenPushed());
    EXPECT_TRUE(reportTodo->finishDate.isValid()) << "the study-report to-do is done";
    EXPECT_TRUE(home->needToRefresh());

    // Not a number: not a click.
    send(home, QStringLiteral("onReportClick"), QStringLiteral("2"));
    send(home, QStringLiteral("onReportClick"), QVariantMap());
    EXPECT_TRUE(home->needToRefresh());
    EXPECT_EQ(depth(), 2);

    // A double is accepted if it is whole: 5.0 opens report 5, but 2.5 is not cut to 2. The codes
    // 0 and 8 lie just outside the range from 1 to 7 and open nothing.
    const struct
    {
        QVariant code;
        const QMetaObject *screen;
    } cases[] = {
        {qint64(1), &ReportScoreController::staticMetaObject},
        {qint64(2), &MonthlyReportController::staticMetaObject},
        {qint64(3), &StudentSelectorController::staticMetaObject},
        {qint64(4), &ReportLoginController::staticMetaObject},
        {5.0, &ReportOnlineController::staticMetaObject},
        {qint64(6), &RecentLoginTimeController::staticMetaObject},
        {qint64(7), &StudentSelector2Controller::staticMetaObject},
        {qint64(0), nullptr},
        {qint64(8), nullptr},
        {2.5, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code.toString().toStdString());
        send(home, QStringLiteral("onReportClick"), c.code);
        settle();
        // Checked before the branch, so it also holds for numbers that open no report.
        EXPECT_FALSE(home->needToRefresh());
        if (!c.screen) {
            EXPECT_EQ(navigation->topViewController(), home);
            // Nothing was pushed, so the pop below would take the home screen itself off the
            // stack.
            continue;
        }
        ASSERT_NE(navigation->topViewController(), home);
        EXPECT_STREQ(navigation->topViewController()->metaObject()->className(), c.screen->className());
        navigation->popViewControllerAnimated(false);
        settle();
    }
}

TEST_F(HostTest, ScoreReportExplainsItselfOverTheStack)
{
    auto *score = push(new ReportScoreController);
    EXPECT_EQ(score->title(), QStringLiteral("综合得分排名"));
    score->help();
    settle();
    ConfirmViewController2 *shown = nullptr;
    // The dialog is laid over the navigation view and not pushed, so it is looked for among the
    // subviews instead of on the stack.
    for (View *view : navigation->view()->subviews()) {
        // A view with no such controller gives null from the cast and is passed over.
        if (auto *dialog = qobject_cast<ConfirmViewController2 *>(ViewController::fromView(view)))
            shown = dialog;
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->lblTitle()->text(), QStringLiteral("提示"));
    // The help says how the ranking is made, whole within its panel.
    const QString help = shown->lblMessage()->text();
    EXPECT_TRUE(help.contains(QStringLiteral("学分")) && help.contains(QStringLiteral("排名"))) << help.toStdString();
    // Asks how tall the text would be at the label's present width and compares that with the
    // label's real height; a larger value would mean the help is cut off.
    EXPECT_LE(shown->lblMessage()->sizeThatFits(QSizeF(shown->lblMessage()->bounds().width(), 0)).height(),
              shown->lblMessage()->bounds().height());
}

// The page's lock works on the back button here: it disables the button, and no question is asked.
TEST_F(HostTest, LotteryBackButtonFollowsThePage)
{
    auto *lottery = push(new LotteryController);
    ASSERT_TRUE(lottery->btnBack());
    EXPECT_TRUE(lottery->btnBack()->isEnabled());
    send(lottery, QStringLiteral("lock"));
    EXPECT_FALSE(lottery->btnBack()->isEnabled());
    // Moving on to the winners unlocks first, so the way back works.
    send(lottery, QStringLiteral("gotoPrize"));
    settle();
    EXPECT_TRUE(lottery->btnBack()->isEnabled());
    auto *prize = qobject_cast<LotteryPrizeController *>(navigation->topViewController());
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->title(), QStringLiteral("中奖名单"));
    // This takes the winners' list off again and returns to the same lottery screen, not to a new
    // one.
    send(prize, QStringLiteral("letMeTry"));
    settle();
    EXPECT_EQ(navigation->topViewController(), lottery);

    // The move to the winners has unlocked the page, so it is locked again to show that the
    // history does the same.
    send(lottery, QStringLiteral("lock"));
    send(lottery, QStringLiteral("gotoHistory"));
    settle();
    EXPECT_TRUE(qobject_cast<LotteryHistoryController *>(navigation->topViewController()));
    EXPECT_TRUE(lottery->btnBack()->isEnabled());
    navigation->popViewControllerAnimated(false);
    settle();

    send(lottery, QStringLiteral("changeTitle"), QStringLiteral("幸运大转盘"));
    EXPECT_EQ(lottery->title(), QStringLiteral("幸运大转盘"));
    // A message without a title clears it; the old title is not kept.
    send(lottery, QStringLiteral("changeTitle"));
    EXPECT_EQ(lottery->title(), QString());

    // The button works because moving to the history unlocked it; the tap then leaves just the
    // root.
    lottery->btnBack()->sendActionsForControlEvents(Control::TouchUpInside);
    settle();
    EXPECT_EQ(depth(), 1);
}
