#include "ExamFixture.h"

#include "core/model/JRNJSONAdapter.h"
#include "exam/data/ExamManager.h"
#include "exam/data/ExamModel.h"
#include "exam/data/MyTaskModel.h"
#include "home/data/TodoManager.h"

#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

ExamModel::Ptr examFrom(const QJsonObject &json)
{
    return JRNJSONAdapter::modelOfClass<ExamModel>(json);
}

// What one list request ended with.
struct ListOutcome
{
    int successes = 0;
    int errors = 0;
    QList<ExamModel::Ptr> rows;
    // The callback writes through this, so the ListOutcome must stay in place and alive while a
    // request can still answer. Each delivery replaces rows but adds to successes: a page
    // delivered twice leaves successes at 2 and just the last rows.
    ExamManager::ExamsSuccess onSucc()
    {
        return [this](RequestOperation *, const QList<ExamModel::Ptr> &page) {
            ++successes;
            rows = page;
        };
    }
    // Counts the failure and drops its details, so a test can tell that a request failed but not
    // why.
    ExamManager::Error onError()
    {
        return [this](RequestOperation *, const ErrorInfoPtr &) { ++errors; };
    }
    // True from the first answer of either kind. A request answered from the cache and then from
    // the network is done after the cached answer, so a test that needs the later one must wait on
    // something more.
    bool done() const { return successes + errors > 0; }
};

QStringList examNames(const QList<ExamModel::Ptr> &exams)
{
    QStringList list;
    for (const ExamModel::Ptr &exam : exams)
        list << exam->examName;
    return list;
}

} // namespace

TEST(ExamModelMapping, FlagsAndDatesReadOnlyWhatTheyMean)
{
    // A status survives only as the number 1 here: 2, the text "1" and null all read as 0.
    // has_history takes the number 1 or true, while 2 and the text "1" read as false.
    const struct
    {
        QJsonValue status;
        QJsonValue history;
        qint64 examStatus;
        bool hasHistory;
    } flags[] = {
        {1, 1, 1, true}, {0, 0, 0, false}, {2, 2, 0, false}, {QStringLiteral("1"), QStringLiteral("1"), 0, false},
        {QJsonValue::Null, true, 0, true},
    };
    for (const auto &c : flags) {
        const ExamModel::Ptr exam = examFrom({{QStringLiteral("status"), c.status}, {QStringLiteral("has_history"), c.history}});
        ASSERT_TRUE(exam);
        EXPECT_EQ(exam->examStatus, c.examStatus) << c.status.toVariant().toString().toStdString();
        EXPECT_EQ(exam->hasHistory, c.hasHistory) << c.history.toVariant().toString().toStdString();
    }

    // Both times name the same minute, but the mapping reads the dashed form alone: "2015-06-01
    // 08:30" becomes a date and "2015/06/01 08:30" leaves endTime invalid instead of failing the
    // whole model.
    const ExamModel::Ptr exam = examFrom({{QStringLiteral("exam_id"), 3001},
                                          {QStringLiteral("exam_name"), QStringLiteral("安全生产月度考试")},
                                          {QStringLiteral("time_begin"), QStringLiteral("2015-06-01 08:30")},
                                          {QStringLiteral("time_end"), QStringLiteral("2015/06/01 08:30")},
                                          {QStringLiteral("description"), QStringLiteral("说明")},
                                          {QStringLiteral("total_count"), 3},
                                          {QStringLiteral("rest_count"), 2},
                                          {QStringLiteral("best_score"), 72.5}});
    ASSERT_TRUE(exam);
    EXPECT_EQ(exam->examId.toLongLong(), 3001);
    EXPECT_EQ(exam->beginTime, QDateTime(QDate(2015, 6, 1), QTime(8, 30)));
    // QDateTime equality compares instants, so on a machine running in UTC the check above would
    // pass for a UTC value too. The time spec therefore needs its own check.
    EXPECT_EQ(exam->beginTime.timeSpec(), Qt::LocalTime);
    EXPECT_FALSE(exam->endTime.isValid()) << "an unreadable date stays empty";
    EXPECT_EQ(exam->info, QStringLiteral("说明"));
    EXPECT_EQ(exam->examCount, 3);
    EXPECT_EQ(exam->restCount, 2);
    EXPECT_DOUBLE_EQ(exam->bestScore.toDouble(), 72.5);
    // And back to the wire.
    EXPECT_EQ(exam->toJSONDictionary().value(QStringLiteral("time_begin")).toString(), QStringLiteral("2015-06-01 08:30"));
}

// The kept list goes from 20 rows to 20 after the failure, 23 after page 2, and back to 20 when
// page 1 is fetched again. The more flag follows the last page that succeeded: 20 rows of 20 set
// it, 3 of 20 clear it.
TEST_F(ExamTest, ExamListsPageReplaceOnFirstPageAndAppendLaterOnes)
{
    loginLi();
    const auto manager = ExamManager::shareInstance();
    ListOutcome first;
    manager->fetchUnFinishExamList(1, first.onSucc(), first.onError());
    ASSERT_TRUE(waitUntil([&] { return first.done(); }));
    EXPECT_EQ(first.rows.size(), 20);
    EXPECT_EQ(manager->unFinishExams.size(), 20);
    EXPECT_TRUE(manager->hasMoreUnFinishExams) << "a full page says there may be more";
    // The size sent with the request is what makes 20 rows a full page.
    EXPECT_EQ(lastQuery(QStringLiteral("examtask/list/unfinish")).queryItemValue(QStringLiteral("page_count")),
              QStringLiteral("20"));

    // A failed later page changes nothing.
    faults().setFault(QStringLiteral("examtask/list/unfinish"), CourseDevData::FaultKind::ServerError);
    ListOutcome failed;
    manager->fetchUnFinishExamList(2, failed.onSucc(), failed.onError());
    ASSERT_TRUE(waitUntil([&] { return failed.done(); }));
    EXPECT_EQ(failed.errors, 1);
    EXPECT_EQ(manager->unFinishExams.size(), 20);
    EXPECT_TRUE(manager->hasMoreUnFinishExams);
    // With the fault still set, the retry of page 2 could meet the same error.
    faults().clearFaults();

    ListOutcome second;
    manager->fetchUnFinishExamList(2, second.onSucc(), second.onError());
    ASSERT_TRUE(waitUntil([&] { return second.done(); }));
    EXPECT_EQ(second.rows.size(), 3);
    // The 3 rows land on the 20 that the failed attempt left alone, so a page can be retried
    // without fetching the first one again.
    EXPECT_EQ(manager->unFinishExams.size(), 23);
    EXPECT_FALSE(manager->hasMoreUnFinishExams);

    // The first page again (maybe from the cache, then from the network): each delivery
    // replaces the list.
    ListOutcome again;
    manager->fetchUnFinishExamList(1, again.onSucc(), again.onError());
    // A success alone is not enough to wait for: the list stood at 23 before this request, and its
    // return to 20 shows that the new first page is in.
    ASSERT_TRUE(waitUntil([&] { return again.successes >= 1 && manager->unFinishExams.size() == 20; }));
    // The condition is never true, so this just keeps events running for a while. A second
    // delivery then has time to arrive; if it were appended instead of replacing, the list would
    // hold 40 rows.
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(manager->unFinishExams.size(), 20);
    EXPECT_EQ(examNames(manager->unFinishExams).first(), QStringLiteral("安全生产月度考试"));
}

// Page 2 has no valid base in two cases: no first page was ever kept, or the first page was
// replaced while page 2 was under way. The guard covers the manager's list alone; the caller's
// callback receives its rows in both.
TEST_F(ExamTest, ALaterPageIsKeptOnlyOnTopOfTheCurrentFirstPage)
{
    loginLi();
    const auto manager = ExamManager::shareInstance();
    // No first page answered yet: the rows reach the caller but not the kept list.
    ListOutcome orphan;
    // This uses the finished list, which the rest of the test leaves alone, so the orphan page
    // cannot disturb the counts below.
    manager->fetchFinishExamList(2, orphan.onSucc(), orphan.onError());
    ASSERT_TRUE(waitUntil([&] { return orphan.done(); }));
    EXPECT_EQ(orphan.successes, 1);
    EXPECT_TRUE(manager->finishExams.isEmpty());

    ListOutcome first;
    manager->fetchUnFinishExamList(1, first.onSucc(), first.onError());
    ASSERT_TRUE(waitUntil([&] { return first.done(); }));
    // A later page asked before a refresh, answered after it: it belongs to the old list.
    faults().setFault(QStringLiteral("examtask/list/unfinish"), CourseDevData::FaultKind::Delay, 300);
    ListOutcome stale;
    // No list has size -1, so a callback that never ran cannot pass for one that saw a list.
    int keptWhenStaleArrived = -1;
    manager->fetchUnFinishExamList(
        2,
        [&](RequestOperation *operation, const QList<ExamModel::Ptr> &rows) {
            // The size is taken at the moment of delivery, before the rows are passed on. A
            // reading of 23 would mean the old page was appended, which a later first page could
            // hide by replacing the list.
            keptWhenStaleArrived = int(manager->unFinishExams.size());
            stale.onSucc()(operation, rows);
        },
        stale.onError());
    ListOutcome refresh;
    manager->fetchUnFinishExamList(1, refresh.onSucc(), refresh.onError());
    // The refresh has to succeed, not merely end: without a new first page, page 2 would not be
    // out of date.
    ASSERT_TRUE(waitUntil([&] { return stale.done() && refresh.successes > 0; }));
    EXPECT_EQ(stale.rows.size(), 3) << "the caller still gets its rows";
    EXPECT_EQ(keptWhenStaleArrived, 20);
    EXPECT_EQ(manager->unFinishExams.size(), 20);
}

TEST_F(ExamTest, LogoutDropsTheKeptListsAndPaging)
{
    const UserModel::Ptr user = loginLi();
    const auto manager = ExamManager::shareInstance();
    ListOutcome open;
    ListOutcome closed;
    manager->fetchUnFinishExamList(1, open.onSucc(), open.onError());
    manager->fetchFinishExamList(1, closed.onSucc(), closed.onError());
    ASSERT_TRUE(waitUntil([&] { return open.done() && closed.done(); }));
    // Rows must be there before the logout, or the empty list afterwards would prove nothing.
    ASSERT_FALSE(manager->finishExams.isEmpty());
    // Moved away from 1 so that the 1 read after the logout can come only from a reset.
    manager->page = 4;

    // The manager is not told anything here; its lists and paging have to clear as a consequence
    // of the logout itself.
    logout(user);
    EXPECT_TRUE(manager->unFinishExams.isEmpty());
    EXPECT_TRUE(manager->finishExams.isEmpty());
    EXPECT_FALSE(manager->hasMoreUnFinishExams);
    EXPECT_EQ(manager->page, 1);
}

// page holds the last page that succeeded and a request asks for the one after it. From 0 the
// first request asks for page 1; the failed one leaves page at 1; the retry asks for page 2 and
// gets 8 rows, fewer than the pageCount of 20, which clears hasMoreExamList.
TEST_F(ExamTest, ExamTaskPagesMoveOnlyOnSuccess)
{
    loginLi();
    const auto manager = ExamManager::shareInstance();
    manager->page = 0;
    manager->pageCount = 20;
    // Runs one request to its end and returns its row count, or -1 if it failed or never answered.
    // The wait uses EXPECT_TRUE because ASSERT macros return void and would not compile in a
    // lambda that returns an int.
    const auto ask = [&] {
        // The callbacks share ownership of the results, so an answer arriving after this lambda
        // has returned still writes to live memory. The optional keeps an empty page, 0, apart
        // from no answer.
        auto rows = std::make_shared<std::optional<int>>();
        auto failed = std::make_shared<bool>(false);
        manager->fetchMyExamTaskOnSuccess(
            [rows](RequestOperation *, const QList<MyTaskModel::Ptr> &page) { *rows = int(page.size()); },
            [failed](RequestOperation *, const ErrorInfoPtr &) { *failed = true; });
        EXPECT_TRUE(waitUntil([&] { return rows->has_value() || *failed; }));
        return rows->value_or(-1);
    };
    EXPECT_EQ(ask(), 20);
    EXPECT_EQ(lastQuery(QStringLiteral("learnArrange/examTask/list")).queryItemValue(QStringLiteral("page")),
              QStringLiteral("1"));
    EXPECT_TRUE(manager->hasMoreExamList);

    faults().setFault(QStringLiteral("learnArrange/examTask/list"), CourseDevData::FaultKind::ServerError);
    EXPECT_EQ(ask(), -1);
    EXPECT_EQ(manager->page, 1);
    faults().clearFaults();

    EXPECT_EQ(ask(), 8);
    EXPECT_EQ(lastQuery(QStringLiteral("learnArrange/examTask/list")).queryItemValue(QStringLiteral("page")),
              QStringLiteral("2"));
    EXPECT_FALSE(manager->hasMoreExamList);
}

TEST_F(ExamTest, DetailAndRankingComeFromTheServiceNeverFromTheCache)
{
    loginLi();
    const auto manager = ExamManager::shareInstance();
    for (int round = 0; round < 2; ++round) {
        // Declared inside the loop, so the second round cannot pass on the first round's answers.
        ExamModel::Ptr detail;
        MyExamRankResInfo::Ptr rank;
        // There is no error callback, so a failed request shows up as the wait below running out.
        manager->fetchExamDetail(3001, [&](RequestOperation *, const ExamModel::Ptr &exam) { detail = exam; }, nullptr);
        manager->fetchExamRank(3004, [&](RequestOperation *, const MyExamRankResInfo::Ptr &answer) { rank = answer; },
                               nullptr);
        ASSERT_TRUE(waitUntil([&] { return detail && rank; }));
        EXPECT_EQ(detail->examName, QStringLiteral("安全生产月度考试"));
        EXPECT_TRUE(detail->hasHistory);
        EXPECT_EQ(detail->singleChoiceCount, 10);
        // The user's own rank of 12 lies beyond the 10 rows listed, so it cannot be worked out
        // from the list and is checked as a field of its own.
        EXPECT_EQ(rank->myRank.toLongLong(), 12);
        ASSERT_EQ(rank->ranks.size(), 10);
        EXPECT_EQ(rank->ranks.first()->name, QStringLiteral("杨磊"));
        EXPECT_EQ(rank->ranks.first()->rank, 1);
        EXPECT_FALSE(rank->ranks.first()->spentTime.isEmpty());
    }
    // Two rounds with the same ids must give two requests per path; a count of 1 would mean that
    // the second round was served from a cache.
    EXPECT_EQ(trainingCount(QStringLiteral("examtask/info/get")), 2);
    EXPECT_EQ(trainingCount(QStringLiteral("examtask/rank")), 2);
    EXPECT_EQ(lastQuery(QStringLiteral("examtask/rank")).queryItemValue(QStringLiteral("exam_id")), QStringLiteral("3004"));
}

// Of the actions 2, 5 and 5, the first 5 is closed: "b" gains a finishDate and loses its
// release_time, while "c" stays open although it matches as well.
TEST(TodoManager, FinishesTheFirstReportTodoOnly)
{
    TodoManager manager;
    const auto todo = [](const QString &content, qint64 action) {
        auto record = TodoModel::create();
        record->content = content;
        record->response_action = action;
        // Given a valid value so that an invalid release_time afterwards shows it was cleared.
        record->release_time = QDateTime::currentDateTime();
        return record;
    };
    manager.todoArray = {todo(QStringLiteral("a"), 2), todo(QStringLiteral("b"), 5), todo(QStringLiteral("c"), 5)};
    manager.finishReportTodo();
    ASSERT_EQ(manager.todoArray.size(), 3);
    EXPECT_FALSE(manager.todoArray.at(0)->finishDate.isValid());
    EXPECT_TRUE(manager.todoArray.at(1)->finishDate.isValid());
    EXPECT_FALSE(manager.todoArray.at(1)->release_time.isValid());
    EXPECT_FALSE(manager.todoArray.at(2)->finishDate.isValid());
    // With no to-do to close, the call must leave the list empty and not add a record.
    TodoManager empty;
    empty.finishReportTodo();
    EXPECT_TRUE(empty.todoArray.isEmpty());
}
