/*
 * Checks what the training managers send and what they keep from each answer. A helper starts a
 * fetch on a shared manager, its callbacks fill an outcome, and waitUntil runs until one of them
 * reports done. The tests then compare the outcome, the manager's paging fields and the query last
 * sent. Those fields live in shared instances and steer the next request, so the order of fetches
 * within a test matters: a changed page, type or key shows up in the following query. Injected
 * faults show what a failed request leaves untouched.
 */
#include "TrainingFixture.h"

#include "endpoints/CourseDevData.h"
#include "endpoints/TrainingDevData.h"
#include "training/data/AnnouncementManager.h"
#include "training/data/HasNewMsgModel.h"
#include "training/data/StudentManager.h"
#include "training/data/StudentModel.h"
#include "training/data/TrainingDetailModel.h"
#include "training/data/TrainingListModel.h"
#include "training/data/TrainingManager.h"
#include "training/data/TrainingSignResInfo.h"
#include "world/SampleCalendar.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// One record serves three kinds of fetch: myClasses fills list, openClasses fills rows and
// participants fills students. On success error stays null, which is how the tests tell the two
// endings apart. The callbacks set done last, after the data it announces.
struct ListOutcome
{
    bool done = false;
    std::shared_ptr<TrainingListModel> list;
    QList<TrainingModel::Ptr> rows;
    QList<StudentModel::Ptr> students;
    ErrorInfoPtr error;
};

// Takes no page argument: the request is built from the manager's own fields, so a caller sets
// myPage first when it wants another page.
std::shared_ptr<ListOutcome> myClasses()
{
    // The callbacks hold their own shared copies, so an answer that comes after the wait has given
    // up still writes to a living record.
    auto outcome = std::make_shared<ListOutcome>();
    TrainingManager::shareInstance()->fetchMyTrainingList(
        [outcome](RequestOperation *, const std::shared_ptr<TrainingListModel> &list) {
            outcome->list = list;
            outcome->done = true;
        },
        [outcome](RequestOperation *, const ErrorInfoPtr &error) {
            outcome->error = error;
            outcome->done = true;
        });
    // A non-fatal check, because gtest's ASSERT macros need a function returning void. After a
    // timeout the outcome still goes back, unfilled, and the caller has to test it before using
    // it.
    EXPECT_TRUE(waitUntil([outcome] { return outcome->done; }));
    return outcome;
}

// With next false the list starts from the top. With next true it continues after the manager's
// lastItemTime, so a first page has to have been fetched before.
std::shared_ptr<ListOutcome> openClasses(bool next)
{
    auto outcome = std::make_shared<ListOutcome>();
    auto onSucc = [outcome](RequestOperation *, const QList<TrainingModel::Ptr> &rows) {
        outcome->rows = rows;
        outcome->done = true;
    };
    auto onError = [outcome](RequestOperation *, const ErrorInfoPtr &error) {
        outcome->error = error;
        outcome->done = true;
    };
    if (next)
        TrainingManager::shareInstance()->fetchMoreMoreTrainingList(onSucc, onError);
    else
        TrainingManager::shareInstance()->fetchMoreTrainingList(onSucc, onError);
    EXPECT_TRUE(waitUntil([outcome] { return outcome->done; }));
    return outcome;
}

// Pages through the participants of one fixed class. The continuation key lives in StudentManager,
// apart from the one TrainingManager keeps for open classes.
std::shared_ptr<ListOutcome> participants(bool next)
{
    auto outcome = std::make_shared<ListOutcome>();
    auto onSucc = [outcome](RequestOperation *, const QList<StudentModel::Ptr> &rows) {
        outcome->students = rows;
        outcome->done = true;
    };
    auto onError = [outcome](RequestOperation *, const ErrorInfoPtr &error) {
        outcome->error = error;
        outcome->done = true;
    };
    const QString id = QStringLiteral("318");
    if (next)
        StudentManager::shareInstance()->fetchMoreStudentTrainingList(id, onSucc, onError);
    else
        StudentManager::shareInstance()->fetchStudentTrainingList(id, onSucc, onError);
    EXPECT_TRUE(waitUntil([outcome] { return outcome->done; }));
    return outcome;
}

// Returns a null pointer when the service answers with an error: that callback ends the wait and
// drops the error. Callers assert on the pointer where a failure has to be told from wrong values.
TrainingDetailModel::Ptr detailOf(qint64 id)
{
    auto detail = std::make_shared<TrainingDetailModel::Ptr>();
    bool done = false;
    TrainingManager::shareInstance()->fetchTrainingDetail(
        QString::number(id), 0,
        [detail, &done](RequestOperation *, const TrainingDetailModel::Ptr &model) {
            *detail = model;
            done = true;
        },
        [&done](RequestOperation *, const ErrorInfoPtr &) { done = true; });
    EXPECT_TRUE(waitUntil([&done] { return done; }));
    return *detail;
}

} // namespace

TEST_F(TrainingTest, MyClassesPageByNumberAndSendTheAnsweredType)
{
    loginLi();
    const auto manager = TrainingManager::shareInstance();
    const auto first = myClasses();
    ASSERT_TRUE(first->list);
    EXPECT_EQ(first->list->training_list.size(), 20);
    // The request below went out with type 0, yet the manager now holds 1: the type comes from the
    // answer and is sent with page two.
    EXPECT_EQ(manager->type, 1);
    EXPECT_TRUE(manager->hasMoreData);
    QUrlQuery query = lastQuery(QStringLiteral("trainingClass/list"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("type")), QStringLiteral("0"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("page_count")), QStringLiteral("20"));
    // A list row's date is to the minute.
    EXPECT_TRUE(first->list->training_list.first()->begin_time.isValid());

    // This user has 23 classes, so page one takes 20 and page two the remaining 3, after which
    // nothing more is offered.
    manager->myPage = 2;
    const auto second = myClasses();
    ASSERT_TRUE(second->list);
    EXPECT_EQ(second->list->training_list.size(), 3);
    EXPECT_FALSE(manager->hasMoreData);
    query = lastQuery(QStringLiteral("trainingClass/list"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("type")), QStringLiteral("1"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("page")), QStringLiteral("2"));

    // A failed page changes nothing of the paging.
    faults().faults.insert(QStringLiteral("trainingClass/list"), {CourseDevData::FaultKind::ServerError, 0});
    EXPECT_TRUE(myClasses()->error);
    EXPECT_EQ(manager->type, 1);
    EXPECT_FALSE(manager->hasMoreData);
    faults().clearFaults();

    // A user without classes of their own gets nineteen open classes as type 2, which the
    // next request carries.
    logout(UserModel::currentUser());
    loginWang();
    // The shared manager was last set to page 2, and this user's list has to be read from its
    // start.
    manager->myPage = 1;
    const auto open = myClasses();
    ASSERT_TRUE(open->list);
    EXPECT_EQ(open->list->type, 2);
    EXPECT_EQ(open->list->training_list.size(), 19);
    EXPECT_FALSE(manager->hasMoreData);
    // The outcome is dropped on purpose: this request is made for its query, which must carry the
    // type 2 just received.
    myClasses();
    EXPECT_EQ(lastQuery(QStringLiteral("trainingClass/list")).queryItemValue(QStringLiteral("type")), QStringLiteral("2"));
}

TEST_F(TrainingTest, OpenClassesContinueAfterThePublicationTextByteForByte)
{
    loginLi();
    const auto manager = TrainingManager::shareInstance();
    const auto first = openClasses(false);
    ASSERT_EQ(first->rows.size(), 20);
    EXPECT_TRUE(manager->hasMoreData);
    const QUrlQuery firstQuery = lastQuery(QStringLiteral("trainingClass/more"));
    // A first page sends the page size and nothing else. A leftover last_item_time would make two
    // items here.
    EXPECT_EQ(firstQuery.queryItems().size(), 1);
    EXPECT_EQ(firstQuery.queryItemValue(QStringLiteral("page_count")), QStringLiteral("20"));
    const QString key = first->rows.last()->apply_publish_time;
    // The sample's twentieth row carries a fraction of a second.
    EXPECT_TRUE(key.contains(QLatin1Char('.'))) << qPrintable(key);
    EXPECT_EQ(manager->lastItemTime, key);

    // The service answers only to its own text, so a page at all proves the key came back
    // exactly; the service refuses anything else.
    const auto second = openClasses(true);
    ASSERT_FALSE(second->error);
    // Fully decoded, so that escapes used in the URL do not count as differences from the raw text
    // of the row.
    EXPECT_EQ(lastQuery(QStringLiteral("trainingClass/more")).queryItemValue(QStringLiteral("last_item_time"), QUrl::FullyDecoded), key);
    EXPECT_EQ(second->rows.size(), 12);
    EXPECT_FALSE(manager->hasMoreData);
    // At least one of the 32 rows must hold two spaces in a row. Text like that would be changed
    // by reading it as a date and writing it out again, so the sample really puts the exact copy
    // to the test.
    bool doubledSpace = false;
    for (const auto &row : first->rows + second->rows)
        doubledSpace = doubledSpace || row->apply_publish_time.contains(QStringLiteral("  "));
    EXPECT_TRUE(doubledSpace);
    // A row whose count is null reads as 0.
    const auto nullCount = std::find_if(first->rows.cbegin(), first->rows.cend(),
                                        [](const TrainingModel::Ptr &row) { return row->training_id == 404; });
    // Fatal, because the next check dereferences the iterator.
    ASSERT_NE(nullCount, first->rows.cend());
    EXPECT_EQ((*nullCount)->apply_count, 0);
}

TEST_F(TrainingTest, DetailCountsAndDatesReadAsTheServiceMeansThem)
{
    loginLi();
    // Missing and null counts both read as 0, and a start time in a shape the reader does not
    // accept gives an invalid date while the rest of the record stays usable. Class 315 shows
    // this: no start, but 6 of 30 places and a valid end.
    const struct
    {
        qint64 id;
        qint64 applyCount;
        qint64 studentCount;
        bool trainingBegins;
    } cases[] = {
        {303, 0, 0, true},   // null apply count, no places
        {304, 8, 0, true},   // student count left out
        {315, 6, 30, false}, // training start without seconds: no date
        {301, 12, 30, true},
    };
    for (const auto &c : cases) {
        const TrainingDetailModel::Ptr detail = detailOf(c.id);
        ASSERT_TRUE(detail) << c.id;
        EXPECT_EQ(detail->apply_count, c.applyCount) << c.id;
        EXPECT_EQ(detail->student_count, c.studentCount) << c.id;
        EXPECT_EQ(detail->begin_training_time.isValid(), c.trainingBegins) << c.id;
        EXPECT_TRUE(detail->end_training_time.isValid()) << c.id;
    }
    const TrainingDetailModel::Ptr withSlots = detailOf(307);
    ASSERT_EQ(withSlots->signings.size(), 4);
    EXPECT_EQ(withSlots->signings.at(0)->signId, 3071);
    EXPECT_EQ(withSlots->signings.at(0)->signStatus, 1);
    EXPECT_EQ(withSlots->signings.at(1)->signStatus, 2);
    // The expected day is worked out from the sample calendar, yesterday at half past eight, so
    // the check moves along with the sample data.
    EXPECT_EQ(withSlots->signings.at(1)->beginSignTime, QDateTime(SampleCalendar::today().addDays(-1), QTime(8, 30)));
    EXPECT_EQ(withSlots->signings.at(2)->signStatus, 0);
    EXPECT_FALSE(withSlots->apply_students.isEmpty());
}

TEST_F(TrainingTest, SignInAlwaysAsksTheService)
{
    loginLi();
    // Collects a status for each success. A success without a model adds -1 and an unexpected
    // third success adds -2, so the final comparison with {1, 1} catches either, as well as a
    // missing answer.
    QList<qint64> answers;
    for (int i = 0; i < 2; ++i) {
        bool done = false;
        TrainingManager::shareInstance()->sign(
            307, 3073,
            [&](RequestOperation *, const std::shared_ptr<TrainingSignResInfo> &answer) {
                answers.append(answer ? answer->signing_status : -1);
                done = true;
            },
            [&](RequestOperation *, const ErrorInfoPtr &) { done = true; });
        ASSERT_TRUE(waitUntil([&] { return done; }));
    }
    // Once signed in the service says so; an answer from the cache would have come twice.
    faults().faults.insert(QStringLiteral("trainingClass/sign"), {CourseDevData::FaultKind::ServerError, 0});
    bool failed = false;
    TrainingManager::shareInstance()->sign(
        307, 3073, [&](RequestOperation *, const std::shared_ptr<TrainingSignResInfo> &) { answers.append(-2); },
        [&](RequestOperation *, const ErrorInfoPtr &) { failed = true; });
    ASSERT_TRUE(waitUntil([&] { return failed; }));
    EXPECT_EQ(answers, (QList<qint64>{1, 1}));
    // The failed request counts too: three calls, three requests.
    EXPECT_EQ(trainingCount(QStringLiteral("trainingClass/sign")), 3);
}

TEST_F(TrainingTest, ParticipantsPageBySignUpTimeAndNeverContinueFromTheCache)
{
    loginLi();
    const auto manager = StudentManager::shareInstance();
    const auto first = participants(false);
    ASSERT_EQ(first->students.size(), 20);
    EXPECT_TRUE(manager->hasMoreData);
    // The key for the next page is the sign-up time of the last row received, kept as text.
    EXPECT_EQ(manager->lastItemTime, first->students.last()->apply_time);
    const auto second = participants(true);
    ASSERT_EQ(second->students.size(), 20);
    EXPECT_EQ(lastQuery(QStringLiteral("trainingClass/listStudent")).queryItemValue(QStringLiteral("last_item_time"), QUrl::FullyDecoded),
              first->students.last()->apply_time);
    EXPECT_NE(second->students.first()->student_name, first->students.first()->student_name);

    // The same next page again while the service fails: the cached copy must not stand in.
    manager->lastItemTime = first->students.last()->apply_time;
    faults().faults.insert(QStringLiteral("trainingClass/listStudent"), {CourseDevData::FaultKind::ServerError, 0});
    const auto failed = participants(true);
    EXPECT_TRUE(failed->error);
    EXPECT_TRUE(failed->students.isEmpty());
    // The failure leaves the key where it was, so the fetch after clearFaults asks for the same
    // second page and succeeds.
    EXPECT_EQ(manager->lastItemTime, first->students.last()->apply_time);
    faults().clearFaults();

    // Repeats page two to move the key on. The next call then gets the third page: 20, 20 and 5
    // make 45 participants.
    participants(true);
    // The last page ends with a participant without a sign-up time: the key is unset.
    const auto last = participants(true);
    ASSERT_EQ(last->students.size(), 5);
    EXPECT_TRUE(last->students.last()->apply_time.isEmpty());
    EXPECT_TRUE(manager->lastItemTime.isNull());
    EXPECT_FALSE(manager->hasMoreData);
}

TEST_F(TrainingTest, NewMessageFlagsLeaveWelfareOutOfNewMessages)
{
    loginLi();
    // An absent flag reads as false, as the empty object shows. Unclaimed welfare alone leaves
    // hasNewMsg false, and together with a question flag it does not hide the new message.
    const struct
    {
        QJsonObject flags;
        bool hasNewMsg;
        bool welfare;
    } cases[] = {
        {QJsonObject{}, false, false},
        {QJsonObject{{QStringLiteral("untake_welfare"), true}}, false, true},
        {QJsonObject{{QStringLiteral("qa_msg"), true}}, true, false},
        {QJsonObject{{QStringLiteral("to_answer_msg"), true}, {QStringLiteral("untake_welfare"), true}}, true, true},
    };
    for (const auto &c : cases) {
        trainingData()->newMessageFlags[10001] = c.flags;
        std::shared_ptr<HasNewMsgModel> flags;
        // The answer may come twice (cached, then fresh): the last one counts.
        AnnouncementManager::shareInstance()->checkHasNewMessage(
            [&flags](const std::shared_ptr<HasNewMsgModel> &answer) { flags = answer; },
            [](RequestOperation *, const ErrorInfoPtr &) {});
        // Waits for the expected values, not for a first answer: a cached answer from the previous
        // case may arrive first, and stopping there would compare the wrong flags.
        EXPECT_TRUE(waitUntil([&] { return flags && flags->hasNewMsg() == c.hasNewMsg && flags->untake_welfare == c.welfare; }));
    }
}
