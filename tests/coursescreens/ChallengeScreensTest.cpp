/*
 * Drives the native screens around a course's tasks with a test service, a test clock and
 * simulated ticks and taps: the practice preview, the memory curve row, its local reminders and
 * the cards for advanced challenges. Screens and models share task objects, so a test often
 * changes or reads a task and looks at the screen for the effect. Requests are counted as totals
 * of a test, which shows both that a call was made and that none was. Reminders and the clock are
 * process-wide, so the fixture resets them around each test.
 */
#include "CourseScreensFixture.h"
#include "platform/ui/UiTestSupport.h"
#include "common/TestSupport.h"
#include "core/hooks/ScreenHooks.h"
#include "core/routing/NotificationRouter.h"
#include "course/data/CourseAdditionalInfoModel.h"
#include "course/data/CourseManager.h"
#include "course/data/records/MemoryTaskModel.h"
#include "coursescreens/data/CourseMemoryTaskHelper.h"
#include "coursescreens/screens/CourseAdvanceController.h"
#include "coursescreens/screens/CourseAdvanceView.h"
#include "coursescreens/screens/CourseAdvanceViewCell.h"
#include "coursescreens/screens/CourseDetailController.h"
#include "coursescreens/screens/CourseScreensStartup.h"
#include "coursescreens/screens/CourseTaskCellFooter.h"
#include "coursescreens/screens/CourseTaskCellObj.h"
#include "coursescreens/screens/CourseTaskCellProgress.h"
#include "coursescreens/screens/CourseTaskCurveCell.h"
#include "coursescreens/screens/EvaluateEntrance.h"
#include "coursescreens/screens/ExerciseViewController.h"
#include "coursescreens/screens/PracticePreviewController.h"
#include "coursescreens/screens/QuestionCountView.h"
#include "platform/LocalNotificationScheduler.h"
#include "platform/VXProgressHUD.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/table/CollectionView.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/controller/ViewControllerAutoBackBarItem.h"
#include "toolkit/controller/ViewControllerCallback.h"
#include "toolkit/hud/SimpleHud.h"
#include "toolkit/widget/QZProgressView.h"

#include <QJsonObject>

#include <memory>
#include <optional>

#include <gtest/gtest.h>

namespace {

class ChallengeScreens : public CourseScreensTest
{
protected:
    // Reminders outlive a screen, so ones left by an earlier test would spoil the counts. They are
    // cancelled after the base has set up.
    void SetUp() override
    {
        CourseScreensTest::SetUp();
        LocalNotificationScheduler::shared()->cancelAllLocalNotifications();
    }
    void TearDown() override
    {
        // An open prompt is closed while the stage of the base fixture still exists; the base goes
        // last.
        if (SimpleHud *hud = SimpleHud::current())
            hud->close();
        LocalNotificationScheduler::shared()->cancelAllLocalNotifications();
        LocalNotificationScheduler::setClock(nullptr);
        CourseScreensTest::TearDown();
    }

    // The course with its chapters, pass way and challenges as the detail loads them.
    CourseModel::Ptr courseWithChapters(qint64 courseId)
    {
        CourseModel::Ptr course = fetchCourse(courseId);
        bool done = false;
        // Both callbacks end the wait, so an error does not hold the test until the timeout;
        // whether the chapters came shows in what the caller then reads.
        course->fetchCourseChapterOnSuc([&](RequestOperation *, const ResponseObject &) { done = true; },
                                        [&](RequestOperation *, const ErrorInfoPtr &) { done = true; });
        EXPECT_TRUE(waitUntil([&] { return done; }));
        return course;
    }

    CourseDetailController *openDetail(qint64 courseId)
    {
        installCourseScreenHooks();
        auto *detail = qobject_cast<CourseDetailController *>(ScreenHooks::shared().courseDetail(fetchCourse(courseId)));
        // Emptied as soon as the screen is built, so the hooks have no effect on the steps that
        // follow.
        ScreenHooks::shared() = {};
        // Taken before showing, so the wait below is for a load made by this screen and not by an
        // earlier one. The count-down must run as well, as a test may send ticks next.
        const int before = trainingCount(QStringLiteral("chapter/list"));
        show(detail);
        EXPECT_TRUE(waitUntil([&] {
            return trainingCount(QStringLiteral("chapter/list")) > before && detail->isCountingDown();
        }));
        stage().settle();
        return detail;
    }

    static void tap(Button *button) { button->sendActionsForControlEvents(Control::TouchUpInside); }
};

} // namespace

// Follows one learner through a practice that asks for two runs, of which the first is done:
// restart, second run, pass, invitation. Each stage depends on the state the stage before it left
// in the service and in the shared task.
TEST_F(ChallengeScreens, PracticeRestartsBeforeTheNextRunThenPassesTheCourseAndInvitesOnce)
{
    CourseModel::Ptr course = courseWithChapters(122);
    const NewTaskModel::Ptr task = course->pass_way();
    ASSERT_EQ(task->pass_type, NewTaskModel::Practice);
    auto *preview = PracticePreviewController::loadFromSB();
    preview->setCourse(course);
    preview->setTask(task);
    int finished = 0;
    // A cancelled result does not count, so finished rises just for runs that were completed.
    ViewControllerCallback::setOnResult(preview, [&](bool cancelled, const QVariant &) { finished += cancelled ? 0 : 1; });
    show(preview);
    EXPECT_EQ(preview->title(), QStringLiteral("习题练习"));
    // The learner's last run is over: the done view, and the next start restarts first.
    ASSERT_TRUE(waitUntil([&] { return preview->ifCurrentRoundFinished(); }));
    EXPECT_EQ(preview->lblTodayTaskDesc()->text(), QStringLiteral("太棒了！已经完成今日学习目标"));
    EXPECT_TRUE(preview->lblTodayTaskDone()->isHidden());
    EXPECT_EQ(preview->questionTotal()->lblQuestionCount()->text(), QStringLiteral("5"));
    savePicture(QStringLiteral("practice-preview.png"));

    // A failed restart opens nothing, and the restart stays due.
    data().setFault(QStringLiteral("studyTask/practice/updateState"), CourseDevData::FaultKind::ServerError);
    tap(preview->btnEnter());
    // Waits for the request and for its answer: without the second condition the check could run
    // while the restart is still pending.
    ASSERT_TRUE(waitUntil([&] {
        return trainingCount(QStringLiteral("studyTask/practice/updateState")) >= 1 && !preview->isRestarting();
    }));
    // Lets a screen opened by mistake finish its transition before the top one is checked.
    stage().settle();
    EXPECT_EQ(navigation()->topViewController(), preview);
    EXPECT_TRUE(preview->ifCurrentRoundFinished());
    data().clearFaults();

    tap(preview->btnEnter());
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<ExerciseViewController *>(navigation()->topViewController()); }));
    stage().settle();
    auto *exercise = qobject_cast<ExerciseViewController *>(navigation()->topViewController());
    EXPECT_FALSE(preview->ifCurrentRoundFinished());
    EXPECT_EQ(exercise->title(), QStringLiteral("练习"));
    EXPECT_EQ(exercise->h5Param()->value(QStringLiteral("course_id")).toLongLong(), 122);
    EXPECT_EQ(exercise->h5Param()->value(QStringLiteral("pass_level")).toULongLong(), 0u);

    // The page answers the run's questions through the host the way the exercise page does
    // (the last one finishes the run), then the learner leaves.
    const auto send = [exercise](const QString &method, const QString &path, const QVariantMap &param) {
        auto answer = std::make_shared<std::optional<QVariant>>();
        exercise->handleNativeHttpMessage({{QStringLiteral("method"), method},
                                           {QStringLiteral("path"), path},
                                           {QStringLiteral("param"), param}},
                                          [answer](const QVariant &reply) { *answer = reply; });
        EXPECT_TRUE(waitUntil([answer] { return answer->has_value(); })) << path.toStdString();
        return answer->value_or(QVariant()).toMap();
    };
    const QVariantMap run{{QStringLiteral("course_id"), 122}, {QStringLiteral("pass_level"), 0}};
    const QVariantList questions =
        send(QStringLiteral("get"), QStringLiteral("studyTask/practice/getExercise"), run).value(QStringLiteral("questions")).toList();
    ASSERT_EQ(questions.size(), 5);
    QVariantMap last;
    for (const QVariant &question : questions) {
        EXPECT_FALSE(question.toMap().contains(QStringLiteral("answer"))) << "the run's questions come without their key";
        QVariantMap param = run;
        param.insert(QStringLiteral("exercise_id"), question.toMap().value(QStringLiteral("exercise_id")));
        // The same letter for each question, right or wrong: a run finishes by being answered, so
        // the fifth reply reports 0 left.
        param.insert(QStringLiteral("answer"), QStringLiteral("A"));
        last = send(QStringLiteral("post"), QStringLiteral("studyTask/practice/answer"), param);
    }
    EXPECT_EQ(last.value(QStringLiteral("to_do_num")).toInt(), 0);
    EXPECT_TRUE(last.value(QStringLiteral("finish_state")).toBool());
    // Leaving brings the preview back, which then has to pick up the new state by itself.
    ViewControllerAutoBackBarItem::goBack(exercise, nullptr);
    stage().settle();

    // The second run reaches the target: the course passes and the invitation comes once.
    ASSERT_TRUE(waitUntil([&] { return preview->lblTodayTaskDesc()->text() == QStringLiteral("恭喜您！完成该任务"); }));
    EXPECT_EQ(task->pass_state, NewTaskModel::Passed);
    EXPECT_EQ(course->status.toLongLong(), CourseModel::kPassedStatus);
    EXPECT_GE(finished, 1) << "a finished run reports to the detail";
    EXPECT_TRUE(CourseManager::shareCourseManager()->additionOfCourseId(course->course_id)->haveShownEvaluation);
    ASSERT_TRUE(SimpleHud::current());
    EXPECT_EQ(EvaluateEntrance::current()->course(), course);
    savePicture(QStringLiteral("evaluation-prompt.png"));
    SimpleHud::current()->close();
    stage().settle();
    // Remembered after closing, to compare with later: an unchanged value means that no new
    // invitation was made.
    EvaluateEntrance *first = EvaluateEntrance::current();

    // Back in the preview later: passed, and no second invitation.
    ViewControllerAutoBackBarItem::goBack(preview, nullptr);
    stage().settle();
    auto *again = PracticePreviewController::loadFromSB();
    again->setCourse(course);
    again->setTask(task);
    show(again);
    ASSERT_TRUE(waitUntil([&] { return again->ifCurrentRoundFinished(); }));
    EXPECT_EQ(again->lblTodayTaskDesc()->text(), QStringLiteral("恭喜您！完成该任务"));
    EXPECT_EQ(EvaluateEntrance::current(), first);

    // An advanced practice passes itself only, never the pass way.
    CourseModel::Ptr other = courseWithChapters(122);
    // The learner has passed in the service by now, so the pass way and the course are set back by
    // hand; otherwise a wrong change to passed would go unseen.
    other->pass_way()->pass_state = NewTaskModel::InProgress;
    other->status = 1;
    const NewTaskModel::Ptr challenge = other->challenge_list().first();
    auto *advanced = PracticePreviewController::loadFromSB();
    advanced->setCourse(other);
    advanced->setTask(challenge);
    advanced->tryToUpdateTask(QJsonObject{{QStringLiteral("pass_state"), 2}});
    EXPECT_EQ(challenge->pass_state, NewTaskModel::Passed);
    EXPECT_EQ(other->pass_way()->pass_state, NewTaskModel::InProgress);
    EXPECT_EQ(other->status.toLongLong(), 1);
    // Never shown, so no navigation owns it and the test deletes it.
    delete advanced;
}

TEST_F(ChallengeScreens, ExerciseInformationFailureShowsTheMessageAndKeepsTheView)
{
    CourseModel::Ptr course = courseWithChapters(122);
    // Set after the course has loaded and before the preview asks, so just the exercise
    // information fails.
    data().setFault(QStringLiteral("studyTask/practice/getExerciseInfo"), CourseDevData::FaultKind::ServerError);
    auto *preview = PracticePreviewController::loadFromSB();
    preview->setCourse(course);
    preview->setTask(course->pass_way());
    show(preview);
    ASSERT_TRUE(waitUntil([] { return VXProgressHUD::errorBoxCount() > 0; }));
    EXPECT_FALSE(preview->ifCurrentRoundFinished());
    EXPECT_EQ(preview->lblTodayTaskDesc()->text(), QStringLiteral("需要完成2遍练习")) << "the task view stays";
}

// The row follows the detail's count-down through the task, without the table reloading.
TEST_F(ChallengeScreens, MemoryRowFollowsTheCountDownAndArmsOneReminder)
{
    // A fixed clock makes the fire date an exact value; without it the time spent opening the
    // screen would shift it.
    const QDateTime start(QDate(2026, 5, 4), QTime(9, 0));
    LocalNotificationScheduler::setClock([start] { return start; });
    auto *detail = openDetail(109);
    auto *cell = dynamic_cast<CourseTaskCurveCell *>(cellAt(detail->tableView(), 1, 0));
    ASSERT_TRUE(cell);
    const auto task = std::dynamic_pointer_cast<MemoryTaskModel>(cell->task());
    ASSERT_TRUE(task);
    CourseTaskCellFooter *footer = cell->footer();
    EXPECT_FALSE(footer->btnEnter()->isEnabled()) << "the coursewares are not read yet";
    EXPECT_EQ(cell->progressView()->lblTaskTitle()->text(), QStringLiteral("任务进度(初次记忆点)"));
    // Showing the screen lets some seconds pass; start the count from known values.
    task->to_begin = 3;
    task->to_expire = 5;
    task->pass_state = NewTaskModel::InProgress;
    // Plain assignments announce nothing, so the notice is posted by hand to bring the row and the
    // reminder up to the new values.
    task->changeNotice().post(QStringLiteral("to_begin"));
    EXPECT_EQ(footer->lblEnter()->text(), QStringLiteral("00:00:03后是下一个适合的复习点"));

    const QList<LocalNotification> reminders = LocalNotificationScheduler::shared()->scheduledLocalNotifications();
    ASSERT_EQ(reminders.size(), 1);
    // Three seconds ahead, the value just set, so the pending reminder was armed from it and not
    // from the one the screen opened with.
    EXPECT_EQ(reminders.first().fireDate, start.addSecs(3));
    EXPECT_EQ(reminders.first().alertBody, QStringLiteral("%1 复习时间到啦，快来复习吧").arg(detail->course()->course_name));
    EXPECT_EQ(reminders.first().userInfo.value(NotificationRouter::kLocalNotiTypeKey).toLongLong(), 4);

    struct Step
    {
        double seconds;
        QString footer;
        bool red;
    };
    // Both values count down together. After 1 second, 3 becomes 2. After 2 more the start is
    // reached and 5 - 3 = 2 seconds remain until expiry. The last 2 bring that to 0, and the task
    // fails.
    const Step steps[] = {
        {1, QStringLiteral("00:00:02后是下一个适合的复习点"), false},
        {2, QStringLiteral("点击开始学习，下一个复习点将在00:00:02后失效"), false},
        {2, QStringLiteral("挑战失败，点击重新挑战"), true},
    };
    const int fetches = trainingCount(QStringLiteral("chapter/list"));
    for (const Step &step : steps) {
        SCOPED_TRACE(step.footer.toStdString());
        tick(step.seconds);
        EXPECT_EQ(footer->lblEnter()->text(), step.footer);
        EXPECT_EQ(cell->progressView()->vProgress()->barColor() == QColor(235, 59, 59), step.red);
    }
    EXPECT_EQ(task->pass_state, NewTaskModel::Failed);
    EXPECT_EQ(task->to_expire, 0);
    EXPECT_EQ(trainingCount(QStringLiteral("chapter/list")), fetches) << "ticks never load the course again";
    // The same cell object as before the ticks, so the row was changed in place.
    EXPECT_EQ(cellAt(detail->tableView(), 1, 0), cell);
    EXPECT_FALSE(footer->btnEnter()->isEnabled()) << "a tick changes the text, not the lock";
    savePicture(QStringLiteral("memory-curve-row.png"));

    // Coming back does not arm a second reminder for the course.
    back();
    openDetail(109);
    EXPECT_EQ(LocalNotificationScheduler::shared()->scheduledLocalNotifications().size(), 1);
}

TEST_F(ChallengeScreens, ReviewReminderRules)
{
    const QDateTime now(QDate(2026, 5, 4), QTime(9, 0));
    LocalNotificationScheduler::setClock([now] { return now; });
    auto course = CourseModel::create();
    course->course_id = qint64(501);
    course->course_name = QStringLiteral("记忆课");
    struct Case
    {
        double toBegin;
        double toExpire;
        bool scheduled;
    };
    // Both times must be above zero; a zero or negative value in either place schedules nothing.
    // The accepted case comes last, as the checks after the loop read the reminder it leaves.
    const Case cases[] = {{0, 7200, false}, {3600, 0, false}, {-5, 7200, false}, {3600, -1, false}, {3600, 7200, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.toBegin).arg(c.toExpire).toStdString());
        // Without this, a reminder from one case would make the next look scheduled.
        LocalNotificationScheduler::shared()->cancelAllLocalNotifications();
        CourseMemoryTaskHelper::fireCountdown(course, c.toBegin, c.toExpire);
        EXPECT_EQ(CourseMemoryTaskHelper::ifCourseFired(course->course_id), c.scheduled);
    }
    const LocalNotification reminder = CourseMemoryTaskHelper::localNotis().first();
    // 3600 seconds after 9:00 is 10:00, the moment the review starts; the expiry does not enter
    // the date.
    EXPECT_EQ(reminder.fireDate, now.addSecs(3600));
    EXPECT_EQ(reminder.alertBody, QStringLiteral("记忆课 复习时间到啦，快来复习吧"));
    EXPECT_EQ(reminder.alertAction, QStringLiteral("知道了"));
    EXPECT_EQ(reminder.applicationIconBadgeNumber, 0) << "the badge stays as it is";

    // At most one pending reminder per course, whatever kind carries the id.
    CourseMemoryTaskHelper::fireCountdown(course, 60, 120);
    EXPECT_EQ(CourseMemoryTaskHelper::localNotis().size(), 1);
    LocalNotificationScheduler::shared()->cancelAllLocalNotifications();
    LocalNotification plan;
    plan.fireDate = now.addDays(1);
    // Carries the course id as text, whereas the course holds a number, and another type value;
    // the count must still stay at one.
    plan.userInfo = {{NotificationRouter::kCourseIdT1, QStringLiteral("501")}, {NotificationRouter::kLocalNotiTypeKey, 1}};
    LocalNotificationScheduler::shared()->scheduleLocalNotification(plan);
    CourseMemoryTaskHelper::fireCountdown(course, 3600, 7200);
    EXPECT_EQ(CourseMemoryTaskHelper::localNotis().size(), 1);
}

TEST_F(ChallengeScreens, AdvancedCardsShowTheirStateAndAcceptOnlyWhatIsNotPassed)
{
    CourseModel::Ptr course = courseWithChapters(122);
    auto page = std::make_unique<CourseAdvanceController>();
    // The page is not pushed in this test, so it gets its size here; without one the collection
    // has no room for cells.
    page->view()->setFrame(QRectF(0, 0, 375, CourseAdvanceController::kPageHeight));
    // The 3 that the descriptions show is the same for each task, so the texts differ by type and
    // learning kind alone.
    auto task = [](qint64 type, quint64 state, quint64 learning) {
        auto made = NewTaskModel::create();
        made->pass_type = type;
        made->pass_state = state;
        made->learning_type = learning;
        made->total_learn_num = 3;
        made->reward_coin = 30;
        return made;
    };
    struct Card
    {
        NewTaskModel::Ptr task;
        QString name;
        QString description;
        QString title;
    };
    // The last card has a type without a name of its own: it stays nameless and its button keeps
    // the general title even when passed. Learning kind 3 turns the 3 into days in the second
    // card.
    const QList<Card> cards{
        {task(1, 0, 1), QStringLiteral("学习课件"), QStringLiteral("完成3遍课件学习"), QStringLiteral("接受挑战")},
        {task(4, 1, 3), QStringLiteral("习题练习"), QStringLiteral("连续3天，每天完成一次任务"), QStringLiteral("接受挑战")},
        {task(5, 2, 1), QStringLiteral("情景训练"), QStringLiteral("完成3次情景训练"), QStringLiteral("进入情景训练")},
        {task(6, 2, 1), QStringLiteral("记忆曲线"), QStringLiteral("按照记忆曲线时间点进行学习"), QStringLiteral("进入记忆曲线")},
        {task(2, 2, 1), QString(), QString(), QStringLiteral("接受挑战")},
    };
    QList<NewTaskModel::Ptr> tasks;
    for (const Card &card : cards)
        tasks.append(card.task);
    page->setCourse(course);
    page->setArrAdvanceTasks(tasks);
    EXPECT_EQ(page->pageControl()->numberOfPages(), 5);
    EXPECT_FALSE(page->pageControl()->isEnabled()) << "pages change by swiping only";

    // While the course is not passed, each button is disabled with a common title; status 2
    // unlocks them and the title follows the task.
    for (bool passedCourse : {false, true}) {
        course->status = passedCourse ? 2 : 1;
        for (int k = 0; k < cards.size(); ++k) {
            SCOPED_TRACE(k);
            // The cell is requested anew for each check, so it is filled from the course's present
            // status without a reload.
            auto *cell = static_cast<CourseAdvanceViewCell *>(page->cellForItem(page->collectionView(), IndexPath{0, k}));
            CourseAdvanceView *card = cell->adTaskView();
            EXPECT_EQ(card->lblTaskName()->text(), cards.at(k).name);
            EXPECT_EQ(card->btnAcept()->isEnabled(), passedCourse);
            EXPECT_EQ(card->btnAcept()->currentTitle(),
                      passedCourse ? cards.at(k).title : QStringLiteral("完成任务后开启进阶挑战"));
            if (!cards.at(k).description.isEmpty()) {
                EXPECT_EQ(card->lblPassWayDesc()->text(), cards.at(k).description);
            }
            EXPECT_EQ(card->lblPassWayDesc()->isHidden(), cards.at(k).task->pass_state == NewTaskModel::Passed);
        }
    }
    page->collectionView()->reloadData();
    page->collectionView()->layoutIfNeeded();
    page->view()->screenshot().save(UiTest::screenFile(QStringLiteral("advanced-cards.png")));

    // A passed card enters through the host, with no request.
    QList<NewTaskModel::Ptr> entered;
    QList<NewTaskModel::Ptr> accepted;
    page->setOnEnterBlock([&](const NewTaskModel::Ptr &t) { entered.append(t); });
    page->setOnChallengeBlock([&](const NewTaskModel::Ptr &t) { accepted.append(t); });
    // Looks the card up at each use, since the task list is replaced further down and an old card
    // could show a former task.
    auto cardAt = [&](int k) {
        return static_cast<CourseAdvanceViewCell *>(page->cellForItem(page->collectionView(), IndexPath{0, k}))->adTaskView();
    };
    // Card 2 is passed, and the loop above left the course passed, so the button is enabled and
    // leads to the enter block.
    tap(cardAt(2)->btnAcept());
    ASSERT_EQ(entered.size(), 1);
    EXPECT_EQ(entered.first(), cards.at(2).task);
    EXPECT_EQ(trainingCount(QStringLiteral("challenge/accept")), 0);

    // Accepting: a failure says so at once and changes nothing; a success starts the task.
    auto practice = course->challenge_list().first();
    page->setArrAdvanceTasks({practice});
    data().setFault(QStringLiteral("challenge/accept"), CourseDevData::FaultKind::ServerError);
    tap(cardAt(0)->btnAcept());
    ASSERT_TRUE(waitUntil([] { return VXProgressHUD::errorBoxCount() > 0; }));
    // A state changed before the answer would show here as already in progress.
    EXPECT_EQ(practice->pass_state, NewTaskModel::NotStarted);
    EXPECT_TRUE(accepted.isEmpty());
    data().clearFaults();
    tap(cardAt(0)->btnAcept());
    ASSERT_TRUE(waitUntil([&] { return !accepted.isEmpty(); }));
    EXPECT_EQ(practice->pass_state, NewTaskModel::InProgress);
    EXPECT_EQ(lastQuery(QStringLiteral("challenge/accept")).queryItemValue(QStringLiteral("pass_type")), QStringLiteral("4"));
    // Never from the answer cache: a second tap asks the service again.
    tap(cardAt(0)->btnAcept());
    ASSERT_TRUE(waitUntil([&] { return accepted.size() == 2; }));
    // The failed try, the successful one and the repeat.
    EXPECT_EQ(trainingCount(QStringLiteral("challenge/accept")), 3);
}
