/*
 * Checks how task records are decoded and turned into table rows, and what the task and
 * announcement managers request, page and save. The first two tests build models in memory; the
 * others log a sample user in and work on the managers. Where a request is made, the test calls
 * the manager, waits until a callback has set a captured local, and then compares the manager's
 * state with the query the development server received. The managers keep their page, last id and
 * history between calls, so the order of steps inside a test matters: later expectations build on
 * what earlier calls left behind.
 */
#include "HomeFixture.h"

#include "../platform/controllers/ControllerTestSupport.h"

#include "DevServer.h"
#include "core/model/JRNJSONAdapter.h"
#include "core/model/ObjectArchiver.h"
#include "core/net/CommonErrorResInfo.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/HomeDevData.h"
#include "endpoints/TrainingDevData.h"
#include "home/data/LearningTaskManager.h"
#include "exam/data/MyTaskModel.h"
#include "training/data/AnnouncementManager.h"
#include "training/data/HasNewMsgModel.h"
#include "training/screens/ExamTaskCell.h"
#include "training/screens/LearningTaskCell.h"
#include "training/screens/TaskCellObj.h"
#include "platform/VXProgressHUD.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

MyTaskModel::Ptr taskFrom(const QJsonObject &json)
{
    return JRNJSONAdapter::modelOfClass<MyTaskModel>(json);
}

// What one paged call of a manager ended with.
struct Page
{
    // Stays empty until the success callback runs, so an answer of zero rows can still be told
    // from no answer.
    std::optional<int> rows;
    ErrorInfoPtr error;
    // Either callback ends the wait. A page of 0 rows counts as done, because has_value() asks
    // whether a number was stored and not how large it is.
    bool done() const { return rows.has_value() || error; }
};

} // namespace

TEST(MyTaskRecord, ReadsStagesProgressIdsAndDatesSafely)
{
    // Each case is a raw record and the three values derived from it. Progress is current over
    // total, held at 1: 1 of 4 gives 0.25, 5 of 2 gives 1 and not 2.5. The id is read from a
    // number or from text holding one, and is 0 when item_id is missing or is no number.
    const struct
    {
        QJsonObject json;
        QString stage;
        double progress;
        qint64 examId;
    } cases[] = {
        // Before the challenge the stage is the chapter learning, whatever the pass info says.
        {{{"read_state", 0}, {"pass_info", QJsonObject{{"info_type", 3}}}}, QStringLiteral("章节学习"), 0, 0},
        {{{"read_state", 1}, {"total_count", 4}, {"current_count", 1}}, QStringLiteral("章节学习"), 0.25, 0},
        {{{"read_state", 2}, {"pass_info", QJsonObject{{"info_type", 2}}}, {"item_id", "3004"}}, QStringLiteral("习题训练"), 0, 3004},
        {{{"read_state", 2}, {"pass_info", QJsonObject{{"info_type", "4"}}}, {"item_id", 3004}}, QStringLiteral("记忆曲线"), 0, 3004},
        {{{"read_state", 2}, {"pass_info", QJsonObject{{"info_type", -1}}}}, QStringLiteral("章节学习"), 0, 0},
        // Missing, unknown or no stage: an empty stage; a total of 0: an empty bar.
        {{{"read_state", 2}, {"pass_info", QJsonObject()}, {"total_count", 0}, {"current_count", 3}}, QString(), 0, 0},
        {{{"read_state", 2}, {"pass_info", QJsonObject{{"info_type", 9}}}, {"item_id", "考试"}}, QString(), 0, 0},
        {{{"read_state", 2}, {"pass_info", QJsonValue::Null}, {"total_count", 2}, {"current_count", 5}}, QString(), 1, 0},
    };
    for (const auto &c : cases) {
        const MyTaskModel::Ptr task = taskFrom(c.json);
        ASSERT_TRUE(task);
        // The record is printed with a failure because each case fails on the same line of the
        // loop.
        EXPECT_EQ(task->taskName(), c.stage) << QJsonDocument(c.json).toJson().constData();
        EXPECT_DOUBLE_EQ(task->progress(), c.progress);
        EXPECT_EQ(task->examId(), c.examId);
    }

    // Both strings name the same minute and differ only in their separators: the dashed form is
    // parsed, the slashed one gives an invalid date instead of a guess.
    const MyTaskModel::Ptr dated = taskFrom({{"start_time", "2016-05-03 08:30"}, {"end_time", "2016/05/03 08:30"}});
    EXPECT_EQ(dated->start_time, QDateTime(QDate(2016, 5, 3), QTime(8, 30)));
    EXPECT_FALSE(dated->end_time.isValid());
    EXPECT_EQ(dated->type, MyTaskModel::LearningTask) << "a record without a type is a learning task";
    // Writing gives back the text that was read, to the minute and without seconds, so a stored
    // record can be read again.
    EXPECT_EQ(dated->toJSONDictionary().value(QStringLiteral("start_time")).toString(), QStringLiteral("2016-05-03 08:30"));
}

TEST(TaskRows, EachKnownTypeHasItsCellAndOthersNoRow)
{
    QList<MyTaskModel::Ptr> tasks;
    // The order matters to the indexes below: tasks[0] to tasks[3] have types 1 to 4, and tasks[4]
    // has type 0.
    for (qint64 type : {1, 2, 3, 4, 0}) {
        auto task = MyTaskModel::create();
        task->type = type;
        tasks.append(task);
    }
    EXPECT_TRUE(TaskCellObj::cellObjWithData(tasks[0])->cellClass() == KWCellClass::of<LearningTaskCell>());
    EXPECT_TRUE(TaskCellObj::cellObjWithData(tasks[1])->cellClass() == KWCellClass::of<ExamTaskCell>());
    EXPECT_TRUE(TaskCellObj::cellObjWithData(tasks[2])->cellClass() == KWCellClass::of<ExamTaskCell>());
    EXPECT_FALSE(TaskCellObj::cellObjWithData(tasks[3]));
    EXPECT_FALSE(TaskCellObj::cellObjWithData(nullptr));
    // Five tasks give three row objects. Types 4 and 0 are left out of the list altogether; null
    // entries in their place would make the size 5.
    EXPECT_EQ(TaskCellObj::cellObjsWithData(tasks).size(), 3);

    // A newer record of another kind cannot stand in the row.
    const auto row = TaskCellObj::cellObjWithData(tasks[0]);
    // The result tells whether the row took the record. After a refusal the row must still hold
    // the very object it had, which the next line compares.
    EXPECT_FALSE(row->setData(tasks[1]));
    EXPECT_EQ(row->data(), tasks[0]);
}

// The manager's page is the number of the last page received: a request sends it plus one, and
// only a good answer moves it. Here page 0 asks for 1, a server error leaves the counter at 1, and
// the call after that asks for 2. The sample list is used up as 20 rows and then 7.
TEST_F(HomeTest, LearningTasksPageOnlyOnSuccessAndAskAFailedPageAgain)
{
    loginLi();
    const auto manager = LearningTaskManager::shareInstance();
    const auto ask = [&] {
        // The callbacks capture this pointer by value, so one that ran only after the wait had
        // given up would still write to living memory.
        auto page = std::make_shared<Page>();
        manager->fetchMyLearningTask([page](RequestOperation *, const QList<MyTaskModel::Ptr> &rows) { page->rows = int(rows.size()); },
                                     [page](RequestOperation *, const ErrorInfoPtr &error) { page->error = error; });
        // A fatal assertion cannot stand in a lambda that returns a value. On a timeout the
        // failure is noted and the page comes back with neither field set.
        EXPECT_TRUE(waitUntil([&] { return page->done(); }));
        return page;
    };
    manager->page = 0;
    EXPECT_EQ(ask()->rows, 20);
    EXPECT_EQ(lastQuery(QStringLiteral("learnArrange/studyTask/list")).queryItemValue(QStringLiteral("page")), QStringLiteral("1"));
    EXPECT_EQ(lastQuery(QStringLiteral("learnArrange/studyTask/list")).queryItemValue(QStringLiteral("page_count")), QStringLiteral("20"));
    // The page came back full, 20 rows of the 20 asked for, and more are expected; the 7 rows
    // further down end the list.
    EXPECT_TRUE(manager->hasMoreData);

    faults().setFault(QStringLiteral("learnArrange/studyTask/list"), CourseDevData::FaultKind::ServerError);
    EXPECT_TRUE(ask()->error);
    EXPECT_EQ(manager->page, 1);
    faults().clearFaults();

    EXPECT_EQ(ask()->rows, 7);
    EXPECT_EQ(lastQuery(QStringLiteral("learnArrange/studyTask/list")).queryItemValue(QStringLiteral("page")), QStringLiteral("2"));
    EXPECT_FALSE(manager->hasMoreData);

    // An object where the list belongs fails and moves nothing.
    answerTraining(QStringLiteral("learnArrange/studyTask/list"), QJsonObject{{"item_id", "101"}});
    // Starting from 0 lets the check below tell a counter that stayed from one that moved on to 1.
    manager->page = 0;
    const auto wrong = ask();
    EXPECT_TRUE(wrong->error);
    // A bad answer must reach the error callback alone, without a success call carrying an empty
    // list beside it.
    EXPECT_FALSE(wrong->rows.has_value());
    EXPECT_EQ(manager->page, 0);

    // The paging is the user's: it starts over at the next login.
    manager->page = 3;
    // The test still holds the same manager, so the next line reads the counter of the object that
    // the logout reached and not that of a new one.
    logout(UserModel::currentUser());
    EXPECT_EQ(manager->page, 1);
}

TEST_F(HomeTest, ATaskIsAskedForByItsIdAndABadAnswerFailsQuietly)
{
    loginLi();
    const auto manager = LearningTaskManager::shareInstance();
    MyTaskModel::Ptr task;
    // The error callback may be null; the answer is handed over through the success callback, and
    // the captured task doubles as the signal to wait on.
    manager->fetchTaskDetailWithId(QStringLiteral("105"), [&](RequestOperation *, const MyTaskModel::Ptr &answer) { task = answer; },
                                   nullptr);
    ASSERT_TRUE(waitUntil([&] { return task != nullptr; }));
    EXPECT_EQ(task->item_id, QStringLiteral("105"));
    EXPECT_EQ(task->pass_state, MyTaskModel::PassFailed);
    const DevServer::Received *sent = testServer().lastReceived(QStringLiteral("training"), QStringLiteral("learnArrange/studyTask/get"));
    ASSERT_TRUE(sent);
    // The id given as a task id travels in the query under the name course_id.
    EXPECT_EQ(QUrlQuery(sent->query).queryItemValue(QStringLiteral("course_id")), QStringLiteral("105"));

    // A task the service does not know, and a list where the task belongs: the error path,
    // and without an error callback no box either.
    answerTraining(QStringLiteral("learnArrange/studyTask/get"), QJsonArray{QJsonObject{{"item_id", "105"}}});
    ErrorInfoPtr error;
    manager->fetchTaskDetailWithId(QStringLiteral("105"), nullptr, [&](RequestOperation *, const ErrorInfoPtr &e) { error = e; });
    ASSERT_TRUE(waitUntil([&] { return error != nullptr; }));
    // Taken before the call, so the comparison below concerns this request only, whatever was
    // counted earlier.
    const int boxes = VXProgressHUD::errorBoxCount();
    manager->fetchTaskDetailWithId(QStringLiteral("999"), nullptr, nullptr);
    // With no callback to watch, the server's count is the signal: two requests for 105 and one
    // for 999 make 3.
    ASSERT_TRUE(waitUntil([&] { return testServer().receivedCount(QStringLiteral("training"), QStringLiteral("learnArrange/studyTask/get")) == 3; }));
    // A request that was received is not yet an answer that was handled, so one more turn passes
    // before the boxes are counted.
    ControllerTest::nextTurn();
    EXPECT_EQ(VXProgressHUD::errorBoxCount(), boxes);
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(HomeTest, AnnouncementsPageByTheirLastIdAndSearchByRowNumber)
{
    loginLi();
    // A screen's own manager, as the announcement list makes one.
    const auto manager = std::make_shared<AnnouncementManager>();
    QList<AnnouncementModel::Ptr> rows;
    // Shared by the requests below and therefore set back to false before each further one. Left
    // at true, the next wait would end at once and the checks would read the old rows.
    bool done = false;
    const auto take = [&](RequestOperation *, const QList<AnnouncementModel::Ptr> &page) { rows = page; done = true; };
    manager->getAnnouncementList(take, nullptr);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(rows.size(), 20);
    // The first page is marked by leaving the parameter out, not by sending an empty id.
    EXPECT_FALSE(accountQuery(QStringLiteral("announcement/getAnnouncements")).hasQueryItem(QStringLiteral("last_item_id")));
    // The last row's id becomes the mark for the next page. The 25 sample announcements run
    // downwards: 20 rows go from 25 to 6, and the remaining 5 end at 1.
    EXPECT_EQ(manager->lastItemID, QStringLiteral("6"));
    EXPECT_TRUE(manager->hasMoreData);
    EXPECT_EQ(rows.first()->read_status, 0);
    EXPECT_EQ(rows.first()->send_time.time(), QTime(9, 0));

    done = false;
    manager->getMoreAnnouncementList(take, nullptr);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(rows.size(), 5);
    EXPECT_EQ(rows.last()->read_status, 1) << "the first sample user has read the oldest ones";
    EXPECT_FALSE(manager->hasMoreData);
    EXPECT_EQ(manager->lastItemID, QStringLiteral("1"));

    // Every title holds "第": two pages of results, numbered on.
    QList<AnnouncementSearchModel::Ptr> found;
    done = false;
    const auto takeFound = [&](RequestOperation *, const QList<AnnouncementSearchModel::Ptr> &page) { found = page; done = true; };
    manager->fetchAnnouncementSearch(QStringLiteral("第"), takeFound, nullptr);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(found.size(), 20);
    EXPECT_TRUE(manager->hasMoreSearchData);
    // The search pages by position and not by id: the value sent is the number of results already
    // held, 0 for the first page and 20 for the second.
    EXPECT_EQ(accountQuery(QStringLiteral("announcement/search")).queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("0"));
    done = false;
    manager->fetchMoreAnnouncementSearch(QStringLiteral("第"), takeFound, nullptr);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(accountQuery(QStringLiteral("announcement/search")).queryItemValue(QStringLiteral("last_item_id")), QStringLiteral("20"));
    EXPECT_EQ(found.size(), 5);
    // The callback hands over only the new page of 5, while the manager's own list joins the
    // pages: 20 + 5 = 25.
    EXPECT_EQ(manager->searchs.size(), 25);
    EXPECT_EQ(manager->searchs.last()->rowNum, 25);
    EXPECT_FALSE(manager->hasMoreSearchData);

    // A failed next page keeps the state, so the same page is asked for again.
    faults().setFault(QStringLiteral("announcement/search"), CourseDevData::FaultKind::ServerError);
    ErrorInfoPtr error;
    manager->fetchMoreAnnouncementSearch(QStringLiteral("第"), takeFound, [&](RequestOperation *, const ErrorInfoPtr &e) { error = e; });
    ASSERT_TRUE(waitUntil([&] { return error != nullptr; }));
    EXPECT_EQ(manager->searchs.size(), 25);

    // The read report names the announcement by its number.
    bool read = false;
    // The searches wrote to another list, so rows still holds the second announcement page and its
    // first entry is the first of the last five.
    manager->readAnnouncement(rows.first(), [&](RequestOperation *, const ResponseObject &) { read = true; }, nullptr);
    ASSERT_TRUE(waitUntil([&] { return read; }));
    EXPECT_EQ(accountQuery(QStringLiteral("announcement/readAnnouncement")).queryItemValue(QStringLiteral("announcement_id")),
              QString::number(rows.first()->bill_no));
}

TEST_F(HomeTest, SearchHistoryKeepsTheThirtyNewestAndForgetsAKeywordAtThirtyDaysAndAHalf)
{
    loginLi();
    const QDateTime start(QDate(2016, 3, 1), QTime(12, 0));
    auto history = AnnouncementManager::shareInstance();
    for (int i = 1; i <= 31; ++i) {
        // The clock moves on a minute for each keyword, so no two entries share a time and their
        // order is settled: keyword 1 is the oldest, 31 the newest.
        setNow(start.addSecs(i * 60));
        history->addNewlyHistory(QStringLiteral("关键词%1").arg(i));
    }
    EXPECT_EQ(history->historys().size(), 30);
    EXPECT_EQ(history->historys().first(), QStringLiteral("关键词31"));
    EXPECT_FALSE(history->historys().contains(QStringLiteral("关键词1"))) << "the 31st keyword pushes out the oldest";

    // Searched again, a keyword moves to the top and stays one entry.
    setNow(start.addSecs(40 * 60));
    // This keyword was noted at minute 5 and is noted again at minute 40, later than the newest
    // entry at minute 31, and so it moves to the front.
    history->addNewlyHistory(QStringLiteral("关键词5"));
    const QStringList kept = history->historys();
    EXPECT_EQ(kept.size(), 30);
    EXPECT_EQ(kept.first(), QStringLiteral("关键词5"));
    EXPECT_EQ(kept.count(QStringLiteral("关键词5")), 1);

    // What was saved comes back for the same user.
    AnnouncementManager::dropShared();
    // The instance in memory is gone, so a new one has to get the same list from what was saved.
    EXPECT_EQ(AnnouncementManager::shareInstance()->historys(), kept);

    // The old pointer still refers to the dropped instance; the steps below must work on the one
    // now shared.
    history = AnnouncementManager::shareInstance();
    history->clearHistory();
    EXPECT_TRUE(history->historys().isEmpty());
    const QDateTime now(QDate(2016, 6, 1), QTime(12, 0));
    // The third entry tests the limit. Ages are rounded to whole days: 30 days and 11 hours count
    // as 30 and stay, an hour later 30 days and 12 hours count as 31 and go. 35 and 40 days are
    // over it from the start.
    const struct
    {
        QString keyword;
        qint64 secondsAgo;
    } searched[] = {
        {QStringLiteral("四十天"), 40 * 86400},
        {QStringLiteral("三十五天"), 35 * 86400},
        {QStringLiteral("三十天十一小时"), 30 * 86400 + 11 * 3600},
        {QStringLiteral("十天"), 10 * 86400},
    };
    for (const auto &s : searched) {
        // An entry takes its time from the clock, so the clock is set back before each one is
        // added, the oldest first.
        setNow(now.addSecs(-s.secondsAgo));
        history->addNewlyHistory(s.keyword);
    }
    setNow(now);
    history->deleteExperiedKeywords();
    EXPECT_EQ(history->historys(), (QStringList{QStringLiteral("十天"), QStringLiteral("三十天十一小时")}));
    setNow(now.addSecs(3600));
    history->deleteExperiedKeywords();
    EXPECT_EQ(history->historys(), QStringList{QStringLiteral("十天")}) << "30 days and 12 hours is 31 days";
    // Dropping the instance again shows that the removal was saved as well and not only made in
    // memory.
    AnnouncementManager::dropShared();
    EXPECT_EQ(AnnouncementManager::shareInstance()->historys(), QStringList{QStringLiteral("十天")});
}

TEST_F(HomeTest, EachUserKeepsTheirOwnHistoryAndABadFileGivesAnEmptyOne)
{
    const UserModel::Ptr li = loginLi();
    const auto liHistory = AnnouncementManager::shareInstance();
    liHistory->addNewlyHistory(QStringLiteral("安全"));
    const QString liFile = li->userResPath(AnnouncementManager::kFileName);
    logout(li);

    const UserModel::Ptr wang = loginWang();
    // The held pointer keeps the first instance alive, so a new one cannot get the same address
    // and the comparison means what it says.
    EXPECT_NE(AnnouncementManager::shareInstance(), liHistory) << "dropped at logout and login";
    EXPECT_TRUE(AnnouncementManager::shareInstance()->historys().isEmpty());
    AnnouncementManager::shareInstance()->addNewlyHistory(QStringLiteral("考勤"));
    // A screen that still holds the first user's history writes it to that user's file only.
    liHistory->addNewlyHistory(QStringLiteral("培训"));
    EXPECT_EQ(AnnouncementManager::shareInstance()->historys(), QStringList{QStringLiteral("考勤")});
    logout(wang);

    loginLi();
    // The newest comes first: the second word was added through the held instance while another
    // user was logged in. An instance therefore stays with the user it was made for.
    EXPECT_EQ(AnnouncementManager::shareInstance()->historys(), (QStringList{QStringLiteral("培训"), QStringLiteral("安全")}));

    // A file that is no property list, one of another kind of object, or none at all: an
    // empty history and no message.
    QVariantMap otherClass{{ObjectArchiver::kClassKey, QStringLiteral("TodoManager")},
                           {QStringLiteral("historyDic"), QVariantMap{{QStringLiteral("旧词"), QDateTime::currentDateTime()}}}};
    // The four ways are XML cut off inside a key, an archive of another class, a number where a
    // date belongs, and no file. In the second the entry itself is well formed, so the class name
    // alone must keep it out.
    const std::function<void()> spoil[] = {
        [&] {
            QFile file(liFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("<?xml version=\"1.0\"?><plist><dict><key>historyDic</key><dict><key>x");
        },
        [&] { ASSERT_TRUE(ObjectArchiver::archiveToFile(liFile, otherClass)); },
        [&] {
            ASSERT_TRUE(ObjectArchiver::archiveToFile(liFile, {{QStringLiteral("historyDic"),
                                                                QVariantMap{{QStringLiteral("不是日期"), 42}}}}));
        },
        [&] { QFile::remove(liFile); },
    };
    for (const auto &make : spoil) {
        make();
        // Without this the instance in memory would go on answering and the spoilt file would not
        // be read.
        AnnouncementManager::dropShared();
        EXPECT_TRUE(AnnouncementManager::shareInstance()->historys().isEmpty());
    }
    EXPECT_TRUE(errors().isEmpty());
}
