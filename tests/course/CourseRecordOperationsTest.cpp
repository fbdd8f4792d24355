/*
 * Runs the requests a course record makes for itself, such as chapters, evaluations, exam history,
 * exam information and rewards, and checks what each leaves in the record. Most go through run,
 * which hands the operation both callbacks and waits for one of them. Calls without callbacks are
 * followed by watching the record or the server's request count. The data come from the
 * development back end, so the expected counts depend on what it holds for li.
 */
#include "CourseFixture.h"

#include "core/config/AppConfig.h"
#include "course/data/CourseNotifications.h"
#include "course/data/requests/CourseChapterResInfo.h"
#include "platform/NotificationCenter.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

namespace {

// A new object each time, so what one record has fetched does not show in another of the same
// course.
CourseModel::Ptr course101()
{
    auto course = CourseModel::create();
    course->course_id = qint64(101);
    return course;
}

class CourseRecordOperations : public CourseTest
{
protected:
    // Runs one operation of the record and waits for its answer.
    std::shared_ptr<RequestOutcome> run(const std::function<void(CourseModel::Success, CourseModel::Error)> &operation)
    {
        auto result = outcome();
        operation(result->onSucc(), result->onError());
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
        // return one. After a timeout the caller still gets the outcome, with both counts at 0.
        EXPECT_TRUE(wait(result));
        return result;
    }
};

} // namespace

// One record is filled over the network and listed as downloaded; a second, empty record of the
// same course is then asked offline. It must take over the chapters by reference, send nothing and
// have its derived state worked out afresh.
TEST_F(CourseRecordOperations, OfflineChaptersComeFromTheDownloadedCopyBeforeTheCallReturns)
{
    loginLi();
    const auto downloaded = course101();
    run([&](auto onSucc, auto onError) { downloaded->fetchCourseChapterOnSuc(onSucc, onError); });
    ASSERT_EQ(downloaded->countOfCourseWare(), 5);
    // A task is put in so that the emptying of the list by the offline path can be seen.
    downloaded->task_list = {TaskModel::create()};
    CourseManager::shareCourseManager()->arrCoursesDownloaded = {downloaded};
    // Filling the copy has already sent one chapter request, so the offline check compares with
    // this count and not with 0.
    const int sent = trainingCount(QStringLiteral("chapter/list"));

    AppConfig::sharedConfig()->setIsReachAble(false);
    const auto course = course101();
    // Starting from 2 makes the reset to 0 visible. It also matters for the unlocking: with 2
    // kept, every unread courseware would be open instead of only the first.
    course->read_state = 2;
    auto result = outcome();
    course->fetchCourseChapterOnSuc(result->onSucc(), result->onError());
    ASSERT_EQ(result->successes, 1) << "answered before the call returns";
    EXPECT_EQ(trainingCount(QStringLiteral("chapter/list")), sent);
    const auto answer = result->answer.as<CourseChapterResInfo>();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->chapter_data, downloaded->arrCourseChapter);
    EXPECT_EQ(course->arrCourseChapter.first(), downloaded->arrCourseChapter.first()) << "the copy's very objects";
    EXPECT_TRUE(downloaded->task_list.isEmpty());
    EXPECT_EQ(course->read_state, 0);
    EXPECT_EQ(course->pass_way()->pass_state, 1u) << "the placeholder pass way";
    EXPECT_EQ(course->challenge_list().size(), 2);
    QList<quint64> statuses;
    for (const auto &ware : course->courseWaresInOrder())
        statuses.append(ware->status);
    EXPECT_EQ(statuses, (QList<quint64>{1, 0, 0, 0, 0}));
}

// Li reads every courseware on the server and the chapters are then fetched again. Learning from
// an answer that the course is passed updates the status, but the notice is for the moment of
// passing and must not be posted here.
TEST_F(CourseRecordOperations, APassedPassWaySetsTheStatusWithoutTheNotice)
{
    loginLi();
    auto course = course101();
    run([&](auto onSucc, auto onError) { course->fetchCourseChapterOnSuc(onSucc, onError); });
    EXPECT_EQ(course->read_state, 0);
    // Each mark waits for its answer, so all of them are on the server before the chapters are
    // asked for again.
    for (const auto &ware : course->courseWaresInOrder())
        run([&](auto onSucc, auto onError) {
            CourseManager::shareCourseManager()->markReadCourseid(course->course_id, ware->node_id, onSucc, onError);
        });

    int notices = 0;
    QObject observer;
    NotificationCenter::defaultCenter()->observe(&observer, QZNotiCoursePassed, [&](const Notification &) { ++notices; });
    // No callbacks are given, so the change of read_state is the sign that the network's answer
    // has been taken in.
    course->fetchCourseChapterOnSuc(nullptr, nullptr);
    // A stored first page may come first; the network's answer follows.
    ASSERT_TRUE(waitUntil([&] { return course->read_state == 2; }));
    EXPECT_EQ(course->status.toLongLong(), CourseModel::kPassedStatus);
    // Lets a notice still waiting in the event queue arrive, so that a count of 0 means none was
    // posted.
    QCoreApplication::processEvents();
    EXPECT_EQ(notices, 0);
}

// Two kinds of cursor are followed. Evaluations use the time of the last row, history the number
// of rows so far. They differ at the end: an empty page clears the time, while the row number
// stays where it is.
TEST_F(CourseRecordOperations, EvaluationAndHistoryCursorsMoveWithEachPage)
{
    loginLi();
    auto course = course101();
    run([&](auto onSucc, auto onError) { course->fetchCourseEvaluateOnSuc(onSucc, onError); });
    ASSERT_EQ(course->arrCourseEvaluate.size(), 20);
    EXPECT_EQ(course->last_item_time, course->arrCourseEvaluate.last()->item_time);
    const QString cursor = course->last_item_time;
    run([&](auto onSucc, auto onError) { course->loadMoreCourseEvaluateOnSuc(onSucc, onError); });
    // The query holds the time in percent-encoded form; decoding it fully allows a comparison with
    // the plain cursor.
    EXPECT_EQ(lastQuery(QStringLiteral("evaluation/content/list")).queryItemValue("last_item_time", QUrl::FullyDecoded),
              cursor);
    EXPECT_EQ(course->arrCourseEvaluate.size(), 25);
    // An empty page keeps the rows and clears the cursor, so the next asks from the top.
    run([&](auto onSucc, auto onError) { course->loadMoreCourseEvaluateOnSuc(onSucc, onError); });
    EXPECT_EQ(course->arrCourseEvaluate.size(), 25);
    EXPECT_TRUE(course->last_item_time.isEmpty());
    // The path has been asked for before, so only a count above this one shows the new request.
    const int asked = trainingCount(QStringLiteral("evaluation/content/list"));
    course->loadMoreCourseEvaluateOnSuc(nullptr, nullptr);
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("evaluation/content/list")) > asked; }));
    EXPECT_TRUE(lastQuery(QStringLiteral("evaluation/content/list")).queryItemValue("last_item_time").isEmpty());

    // 110 ends in an exam li sat fifteen times (101 has none).
    auto examined = CourseModel::create();
    examined->course_id = qint64(110);
    run([&](auto onSucc, auto onError) { examined->fetchExamHistoryOnSuc(onSucc, onError); });
    EXPECT_EQ(examined->lastHistoryGradeIndex, 10);
    run([&](auto onSucc, auto onError) { examined->loadMoreHistoryOnSuc(onSucc, onError); });
    EXPECT_EQ(lastQuery(QStringLiteral("exam/getHistoryGrade")).queryItemValue("row_num"), QStringLiteral("10"));
    // Fifteen exams in pages of ten: the first page moves the index to 10, and the second brings
    // five more rows and moves it to 15.
    EXPECT_EQ(examined->lastHistoryGradeIndex, 15);
    run([&](auto onSucc, auto onError) { examined->loadMoreHistoryOnSuc(onSucc, onError); });
    EXPECT_EQ(lastQuery(QStringLiteral("exam/getHistoryGrade")).queryItemValue("row_num"), QStringLiteral("15"));
    EXPECT_EQ(lastQuery(QStringLiteral("exam/getHistoryGrade")).queryItemValue("result_size"), QStringLiteral("10"));

    run([&](auto onSucc, auto onError) { course->fetchEvaluateTemplate(onSucc, onError); });
    EXPECT_TRUE(course->evaluateTemplate);

    // An error leaves the cursor where it was.
    data().setFault(QStringLiteral("exam/getHistoryGrade"), CourseDevData::FaultKind::ServerError);
    const auto failed = run([&](auto onSucc, auto onError) { examined->loadMoreHistoryOnSuc(onSucc, onError); });
    EXPECT_EQ(failed->errors, 1);
    EXPECT_EQ(examined->lastHistoryGradeIndex, 15);
}

// The exam information names the course's exam, or none for a course that has none; a failed
// request leaves what the course knew.
TEST_F(CourseRecordOperations, TheExamInformationNamesTheCoursesExamOrNone)
{
    // Three outcomes are told apart: an exam is named, none is named, and the request fails. The
    // last two must not be confused, since only the second may remove an exam the course already
    // has.
    loginLi();
    auto withExam = CourseModel::create();
    withExam->course_id = qint64(115);
    run([&](auto onSucc, auto onError) { withExam->fetchExamInfoOnSuc(onSucc, onError); });
    ASSERT_TRUE(withExam->examInfo);
    EXPECT_EQ(withExam->examInfo->exam_title, QStringLiteral("结业考试"));
    EXPECT_EQ(withExam->examInfo->exercise_count.toLongLong(), 20);

    const auto without = course101();
    without->examInfo = ExamInfoModel::create();
    // An older exam is set first, so that an answer without one has something to clear.
    without->examInfo->exam_title = QStringLiteral("旧的考试");
    run([&](auto onSucc, auto onError) { without->fetchExamInfoOnSuc(onSucc, onError); });
    EXPECT_FALSE(without->examInfo) << "the service names no exam for it";

    data().setFault(QStringLiteral("getBasicInfo"), CourseDevData::FaultKind::ServerError);
    auto failing = CourseModel::create();
    failing->course_id = qint64(116);
    const ExamInfoModel::Ptr known = withExam->examInfo;
    // The record starts with the exam of another course, and the check afterwards is for the same
    // object, so a replacement with equal contents would fail as well.
    failing->examInfo = known;
    const auto failed = run([&](auto onSucc, auto onError) { failing->fetchExamInfoOnSuc(onSucc, onError); });
    EXPECT_EQ(failed->errors, 1);
    EXPECT_EQ(failing->examInfo, known);
}

// The task's type is text, but the request carries a number: 3 for an exam, 2 for a practice and 1
// for reading everything. A task without a type is sent as 1 too. The cases mix upper and lower
// case.
TEST_F(CourseRecordOperations, RewardsSendTheTypeOfTheTask)
{
    loginLi();
    auto course = course101();
    const QList<QPair<QString, QString>> cases = {
        {QStringLiteral("EXAM_REWARD"), QStringLiteral("3")},
        {QStringLiteral("practice_reward"), QStringLiteral("2")},
        {QStringLiteral("all_read_reward"), QStringLiteral("1")},
        {QString(), QStringLiteral("1")},
    };
    for (const auto &[type, sent] : cases) {
        auto task = TaskModel::create();
        task->task_type = type;
        run([&](auto onSucc, auto onError) { course->getCourseRewardWithTask(task, onSucc, onError); });
        EXPECT_EQ(lastQuery(QStringLiteral("course/getCourseReward")).queryItemValue("reward_type"), sent)
            << type.toStdString();
    }
    // Without callbacks an error is dropped quietly.
    course->course_id = qint64(999999);
    const int before = trainingCount(QStringLiteral("course/getCourseReward"));
    // The task is null as well as both callbacks, and the request is still sent. With no callback
    // to wait for, the rise in the server's count is the signal.
    course->getCourseRewardWithTask(nullptr, nullptr, nullptr);
    EXPECT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("course/getCourseReward")) > before; }));
}
