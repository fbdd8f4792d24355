/*
 * Checks a user's kept to-dos from storage to reminder: when they are due, which two count as one,
 * what finishing writes, and how reminders and the server's list behave. The tests set the time
 * with setNow and often read the result back with loadFromFile, so that it counts once it is in
 * the user's folder. The shared keeper belongs to a login, so a login comes before
 * shareTodoManager, and dropShared makes the next call read the file again.
 */
#include "HomeFixture.h"

#include "DevServer.h"
#include "core/hooks/PlanHooks.h"
#include "core/model/ObjectArchiver.h"
#include "core/routing/NotificationRouter.h"
#include "endpoints/HomeDevData.h"
#include "endpoints/TrainingDevData.h"
#include "home/data/TodoManager.h"
#include "home/screens/TodoStartup.h"
#include "platform/LocalNotificationScheduler.h"
#include "platform/NotificationCenter.h"
#include "training/data/AnnouncementManager.h"
#include "training/data/HasNewMsgModel.h"

#include <QFile>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A week of June 2024: the 2nd and the 9th are Sundays, the 8th a Saturday.
QDateTime june(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2024, 6, day), QTime(hour, minute));
}

// Gives a to-do that was never finished or listed. Its text and its 20:00 fire time are what
// addTodo compares, so a test that needs two distinct to-dos has to change one of them.
TodoModel::Ptr keptTodo(qint64 action, const QString &content = QStringLiteral("快来看看您本周的学习情况吧"))
{
    auto todo = TodoModel::create();
    todo->title = QStringLiteral("学习跟踪");
    todo->content = content;
    todo->response_action = action;
    todo->fireDate = june(9, 20);
    return todo;
}

// What the server's to-do list ended with.
struct TodoListOutcome
{
    std::optional<QList<TodoModel::Ptr>> todos;
    ErrorInfoPtr error;
};

} // namespace

TEST_F(HomeTest, AKeptTodoIsDueInItsWeeklyWindowOnly)
{
    // Action 6 opens on Sunday at 20:00 and action 7 on Saturday at 19:00. The window counts, not
    // seven full days: a to-do finished at 20:30 on the 2nd is due again at 20:00 on the 9th, half
    // an hour short of a week. A finish at 19:00 on the 2nd does not cover that evening's window.
    // A finish more than a week old, such as 19 May seen on 2 June, makes the to-do due outside
    // the window too.
    const struct
    {
        const char *what;
        qint64 action;
        QDateTime finished;
        QDateTime released;
        QDateTime now;
        bool due;
        // What the check leaves: the finish date and the release time.
        QDateTime finishedAfter;
        // A release time more than seven days old moves on by a week, so ten days ago becomes
        // three days ago, while exactly seven days ago stays. Unset means that none is expected
        // or, for a due to-do, the moment of the check.
        QDateTime releasedAfter;
    } cases[] = {
        {"first check midweek", 6, {}, {}, june(5, 10), false, june(5, 10).addDays(-7), {}},
        {"first check on Sunday before the window", 6, {}, {}, june(2, 19, 59), false, june(2, 19, 59).addDays(-7), {}},
        {"first check as the window opens", 6, {}, {}, june(2, 20), true, june(2, 20).addDays(-7), {}},
        {"finished at 20:30, later that evening", 6, june(2, 20, 30), {}, june(2, 22), false, june(2, 20, 30), {}},
        {"finished at 20:30, on Monday", 6, june(2, 20, 30), {}, june(3, 9), false, june(2, 20, 30), {}},
        {"finished at 20:30, on Saturday", 6, june(2, 20, 30), {}, june(8, 23), false, june(2, 20, 30), {}},
        {"finished at 20:30, next Sunday before 20:00", 6, june(2, 20, 30), {}, june(9, 19, 59), false, june(2, 20, 30), {}},
        {"finished at 20:30, next Sunday at 20:00", 6, june(2, 20, 30), {}, june(9, 20), true, june(2, 20, 30), june(9, 20)},
        {"finished at 19:00, the same Sunday at 20:00", 6, june(2, 19), {}, june(2, 20), true, june(2, 19), {}},
        {"finished two weeks ago, Sunday before the window", 6, june(2, 9).addDays(-14), {}, june(2, 19), true,
         june(2, 9).addDays(-14), {}},
        {"finish date in the future", 6, june(9, 21), june(2, 20), june(9, 20, 30), false, june(9, 21), june(2, 20)},
        {"listed ten days ago, on a weekday", 6, june(2, 9).addDays(-14), june(5, 12).addDays(-10), june(5, 12), true,
         june(2, 9).addDays(-14), june(5, 12).addDays(-3)},
        {"listed seven days ago, on a weekday", 6, june(2, 9).addDays(-14), june(5, 12).addDays(-7), june(5, 12), true,
         june(2, 9).addDays(-14), june(5, 12).addDays(-7)},
        {"the Saturday to-do from 19:00", 7, {}, {}, june(8, 19), true, june(8, 19).addDays(-7), {}},
        {"a server to-do is never due from the keeper", 2, {}, june(2, 20), june(2, 21), false, {}, june(2, 20)},
    };
    loginLi();
    TodoManager keeper;
    for (const auto &c : cases) {
        // The 400 ms show which dates are cut to whole seconds. A first check at 10:00:00.400 on
        // the 5th leaves the finish date 10:00:00 on 29 May, whereas a new release time keeps its
        // milliseconds. They also put the seven-day row 0.4 s past a week, which must not move its
        // release time.
        setNow(c.now.addMSecs(400));
        auto todo = keptTodo(c.action);
        todo->finishDate = c.finished;
        todo->release_time = c.released;
        keeper.todoArray = {todo};
        const QList<TodoModel::Ptr> listed = keeper.validTodoArray();
        EXPECT_EQ(listed.size(), c.due ? 1 : 0) << c.what;
        EXPECT_EQ(todo->finishDate, c.finishedAfter) << c.what;
        // A due to-do without a release time is listed from now (the moment, not cut).
        const QDateTime releasedAfter = c.due && !c.releasedAfter.isValid() ? c.now.addMSecs(400) : c.releasedAfter;
        EXPECT_EQ(todo->release_time, releasedAfter) << c.what;
    }
}

TEST_F(HomeTest, ShowingTheMainSceneKeepsOneWeeklyTodoForTheNextSunday)
{
    const UserModel::Ptr li = loginLi();
    const QString file = li->userResPath(TodoManager::kFileName);
    // On the 2nd at 21:00 that Sunday's 20:00 has passed, so the first reminder falls a week
    // later; from Saturday the 8th it is the next day.
    const struct
    {
        QDateTime now;
        QDateTime fires;
    } cases[] = {
        {june(2, 21), june(9, 20)},
        {june(8, 10), june(9, 20)},
        {june(5, 0, 5), june(9, 20)},
    };
    for (const auto &c : cases) {
        // Both steps are needed for a fresh start: with the file left, the next shared keeper
        // would read the old to-do back, and with the keeper left, it would still hold it in
        // memory.
        QFile::remove(file);
        TodoManager::dropShared();
        setNow(c.now);
        for (int shown = 0; shown < 5; ++shown)
            TodoManager::shareTodoManager()->setupLocalNotifications();
        const auto stored = TodoManager::loadFromFile(file);
        ASSERT_EQ(stored->todoArray.size(), 1);
        const TodoModel::Ptr weekly = stored->todoArray.first();
        EXPECT_EQ(weekly->title, QStringLiteral("学习跟踪"));
        EXPECT_EQ(weekly->response_action, TodoModel::WeeklyAction);
        EXPECT_EQ(weekly->transaction_type, 6);
        EXPECT_EQ(weekly->repeatInterval, 512u);
        EXPECT_EQ(weekly->fireDate, c.fires);
    }
    // A week later the first one stays, with its first fire date.
    setNow(june(12, 9));
    // The keeper of the last row is still in use. On the 12th the coming Sunday is the 16th, yet
    // the stored to-do stays alone and keeps 9 June; the next test shows that the same text and
    // hour count as equal whatever the day.
    TodoManager::shareTodoManager()->setupLocalNotifications();
    ASSERT_EQ(TodoManager::loadFromFile(file)->todoArray.size(), 1);
    EXPECT_EQ(TodoManager::loadFromFile(file)->todoArray.first()->fireDate, june(9, 20));
    // The app core's hook is the same call.
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(HomeTest, TodosAreOneOnlyWithTheSameTextAndFireTime)
{
    const UserModel::Ptr li = loginLi();
    const auto keeper = TodoManager::shareTodoManager();
    // Equality takes the text and the time of day, not the date: sameText fires on the 16th at
    // 20:00 and is dropped as a repeat of the first, while otherTime, at 19:00 on the 9th, is
    // kept. Having no fire date differs from 20:00 too.
    auto a = keptTodo(6, QStringLiteral("甲"));
    auto sameText = keptTodo(6, QStringLiteral("甲"));
    sameText->fireDate = june(16, 20);
    auto otherTime = keptTodo(6, QStringLiteral("甲"));
    otherTime->fireDate = june(9, 19);
    auto otherText = keptTodo(6, QStringLiteral("乙"));
    auto noFire = keptTodo(6, QStringLiteral("甲"));
    noFire->fireDate = QDateTime();
    // Texts that would run together as one string stay two to-dos.
    auto runTogether = keptTodo(6, QStringLiteral("甲20:00:00"));
    runTogether->fireDate = QDateTime();
    for (const auto &todo : {a, sameText, otherTime, otherText, noFire, runTogether})
        keeper->addTodo(todo);
    EXPECT_EQ(keeper->todoArray, (QList<TodoModel::Ptr>{a, otherTime, otherText, noFire, runTogether}));

    // Finishing a to-do the keeper does not hold adds it; finishing an equal one again leaves
    // the first record as it was and saves it unchanged.
    setNow(june(4, 9));
    auto server = TodoModel::create();
    server->content = QStringLiteral("您有新的学习任务");
    server->response_action = 2;
    server->release_time = june(4, 8);
    keeper->finishTodo(server);
    // Only the text is copied. With no fire date on either side the two are equal, although the
    // action and the release time differ, so neither of those takes part in the comparison.
    auto again = TodoModel::create();
    again->content = server->content;
    setNow(june(5, 9));
    keeper->finishTodo(again);
    const auto stored = TodoManager::loadFromFile(li->userResPath(TodoManager::kFileName));
    ASSERT_EQ(stored->todoArray.size(), 6);
    EXPECT_EQ(stored->todoArray.last()->finishDate, june(4, 9));
    EXPECT_FALSE(stored->todoArray.last()->release_time.isValid());
}

TEST_F(HomeTest, TheReportTodoIsFinishedOnlyWhenKept)
{
    const UserModel::Ptr li = loginLi();
    const QString file = li->userResPath(TodoManager::kFileName);
    TodoManager::shareTodoManager()->finishReportTodo();
    EXPECT_FALSE(QFile::exists(file)) << "nothing to finish, nothing written";

    setNow(june(4, 9));
    auto report = keptTodo(TodoModel::ReportAction, QStringLiteral("学习报告已生成"));
    report->release_time = june(3, 9);
    TodoManager::shareTodoManager()->addTodo(keptTodo(6));
    TodoManager::shareTodoManager()->addTodo(report);
    TodoManager::shareTodoManager()->finishReportTodo();
    const auto stored = TodoManager::loadFromFile(file);
    ASSERT_EQ(stored->todoArray.size(), 2);
    EXPECT_FALSE(stored->todoArray.at(0)->finishDate.isValid());
    EXPECT_EQ(stored->todoArray.at(1)->finishDate, june(4, 9));
    EXPECT_FALSE(stored->todoArray.at(1)->release_time.isValid());
}

TEST_F(HomeTest, ABadTodoFileGivesAnEmptyKeeperAndAMistypedFieldItsDefault)
{
    const UserModel::Ptr li = loginLi();
    const QString file = li->userResPath(TodoManager::kFileName);
    TodoManager::shareTodoManager()->addTodo(keptTodo(6));
    ASSERT_EQ(TodoManager::loadFromFile(file)->todoArray.size(), 1);

    // A well-formed archive with words where the action's number and the finish date belong. Each
    // bad field falls back on its own, to 0 and to an invalid date, and the rest of the to-do
    // survives.
    const QVariantMap mistyped{
        {ObjectArchiver::kClassKey, QStringLiteral("TodoManager")},
        {QStringLiteral("todoArray"),
         QVariantList{QVariantMap{{ObjectArchiver::kClassKey, QStringLiteral("TodoModel")},
                                  {QStringLiteral("title"), QStringLiteral("学习跟踪")},
                                  {QStringLiteral("response_action"), QStringLiteral("六")},
                                  {QStringLiteral("finishDate"), QStringLiteral("昨天")}}}}};
    ASSERT_TRUE(ObjectArchiver::archiveToFile(file, mistyped));
    const auto read = TodoManager::loadFromFile(file);
    ASSERT_EQ(read->todoArray.size(), 1);
    EXPECT_EQ(read->todoArray.first()->title, QStringLiteral("学习跟踪"));
    EXPECT_EQ(read->todoArray.first()->response_action, 0);
    EXPECT_FALSE(read->todoArray.first()->finishDate.isValid());

    // Four ways to lose the list: no file, a property list cut off in the middle, plain text, and
    // a sound archive that names another class. ASSERT_TRUE returns from the function it stands
    // in, so these lambdas return void, and a failure ends the lambda, not the test.
    const std::function<void()> spoil[] = {
        [&] { QFile::remove(file); },
        [&] {
            QFile broken(file);
            ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
            broken.write("<?xml version=\"1.0\"?><plist><dict><key>todoArray</key><array><dict>");
        },
        [&] {
            QFile text(file);
            ASSERT_TRUE(text.open(QIODevice::WriteOnly));
            text.write("学习跟踪");
        },
        [&] {
            ASSERT_TRUE(ObjectArchiver::archiveToFile(
                file, {{ObjectArchiver::kClassKey, QStringLiteral("AnnouncementManager")},
                       {QStringLiteral("todoArray"), mistyped.value(QStringLiteral("todoArray"))}}));
        },
    };
    for (const auto &make : spoil) {
        make();
        // Without this the shared keeper from before, still holding its to-do, would be returned
        // and the file never read.
        TodoManager::dropShared();
        EXPECT_TRUE(TodoManager::shareTodoManager()->todoArray.isEmpty());
    }
    EXPECT_TRUE(errors().isEmpty());
}

TEST_F(HomeTest, EachUserKeepsTheirOwnTodosAcrossALogout)
{
    setNow(june(2, 21));
    const UserModel::Ptr li = loginLi();
    const auto liKeeper = TodoManager::shareTodoManager();
    liKeeper->setupLocalNotifications();
    logout(li);
    EXPECT_NE(TodoManager::shareTodoManager(), liKeeper) << "dropped at logout";

    const UserModel::Ptr wang = loginWang();
    EXPECT_TRUE(TodoManager::shareTodoManager()->todoArray.isEmpty());
    // A screen that still holds the first user's keeper finishes into that user's file only.
    liKeeper->finishTodo(liKeeper->todoArray.first());
    // The keeper has to remember the file it was read for: if finishing looked up the current
    // user's folder, Li's to-do would land in Wang's file here.
    EXPECT_FALSE(QFile::exists(wang->userResPath(TodoManager::kFileName)));
    logout(wang);

    loginLi();
    const auto again = TodoManager::shareTodoManager();
    ASSERT_EQ(again->todoArray.size(), 1);
    EXPECT_EQ(again->todoArray.first()->finishDate, june(2, 21));
}

TEST_F(HomeTest, ATodoReminderIsFoundByItsTitleAfterTheSchedulerIsReadAgain)
{
    loginLi();
    setNow(june(2, 9));
    // The scheduler has a clock of its own beside setNow. Both stand at 09:00 on the 2nd, which
    // leaves the fire date on the 9th ahead of them.
    LocalNotificationScheduler::setClock([] { return june(2, 9); });
    const auto keeper = TodoManager::shareTodoManager();
    auto first = keptTodo(6, QStringLiteral("甲"));
    first->title = QStringLiteral("学习跟踪");
    first->repeatInterval = 8192;
    auto second = keptTodo(6, QStringLiteral("乙"));
    second->title = QStringLiteral("学习报告");
    keeper->scheduleTodo(first);
    keeper->scheduleTodo(second);
    ASSERT_EQ(keeper->scheduledNotifications().size(), 2);
    const LocalNotification reminder = keeper->scheduledNotifications().first();
    EXPECT_EQ(reminder.alertBody, QStringLiteral("甲"));
    EXPECT_EQ(reminder.alertAction, QStringLiteral("知道了"));
    EXPECT_EQ(reminder.applicationIconBadgeNumber, 1);
    EXPECT_EQ(reminder.fireDate, june(9, 20));
    EXPECT_EQ(reminder.repeatInterval, LocalNotification::Repeat::Week);
    EXPECT_EQ(reminder.userInfo.value(NotificationRouter::kLocalNotiTypeKey).toLongLong(), 2);
    // A fixed hash, the same in every run: FNV-1a of the title's UTF-16 units.
    EXPECT_EQ(reminder.userInfo.value(TodoManager::kTodoIdentifier).toLongLong(), 2779231260LL);

    // As after a restart: the reminders read back from the documents folder.
    LocalNotificationScheduler::shared()->reload();
    // A new object with nothing but the title is enough to cancel, because the match goes by the
    // identifier made from the title. Text and fire time, which decide equality in addTodo, play
    // no part here.
    auto sameTitle = TodoModel::create();
    sameTitle->title = QStringLiteral("学习跟踪");
    keeper->cancelTodo(sameTitle);
    ASSERT_EQ(keeper->scheduledNotifications().size(), 1);
    EXPECT_EQ(keeper->scheduledNotifications().first().alertBody, QStringLiteral("乙"));
    keeper->cancelTodo(sameTitle);
    EXPECT_EQ(keeper->scheduledNotifications().size(), 1) << "nothing else of that title";
    LocalNotificationScheduler::setClock({});

    // A reminder of kind 2 reaching the app posts the keeper's notice, once the keeper's hooks
    // are installed.
    int posted = 0;
    QObject observer;
    TodoManager::addNotifiCationObserver(&observer, [&posted] { ++posted; });
    NotificationRouter::didReceiveLocalNotification(reminder.userInfo, NotificationRouter::AppState::Active);
    EXPECT_EQ(posted, 0);
    installTodoHooks();
    NotificationRouter::didReceiveLocalNotification(reminder.userInfo, NotificationRouter::AppState::Active);
    EXPECT_EQ(posted, 1);
    PlanHooks::shared().todoSetupLocalNotifications();
    EXPECT_EQ(TodoManager::shareTodoManager()->todoArray.size(), 1) << "the weekly to-do, kept by the other hook";
    // The hooks are shared by the process and would otherwise stay installed for the tests that
    // run after this one.
    PlanHooks::shared() = {};
}

TEST_F(HomeTest, TheTodoListMapsEveryActionAndTypeAndTheReadMarkTakesTheTodoOff)
{
    loginLi();
    // The list is cacheable: the stored answer may come before the network's, so each wait is
    // for the list the test expects.
    auto latest = std::make_shared<TodoListOutcome>();
    // Asks for the list and waits for one of the expected size or an error. The callbacks co-own
    // the outcome, because one answer may end the wait while another still arrives after this
    // lambda has returned.
    const auto fetch = [latest](qsizetype expected) {
        latest->todos.reset();
        latest->error.reset();
        TodoManager::getTodoList([latest](RequestOperation *, const QList<TodoModel::Ptr> &todos) { latest->todos = todos; },
                                 [latest](RequestOperation *, const ErrorInfoPtr &error) { latest->error = error; });
        return waitUntil([&] { return (latest->todos && latest->todos->size() == expected) || latest->error; });
    };
    ASSERT_TRUE(fetch(5));
    const QList<TodoModel::Ptr> todos = *latest->todos;
    // One row for each to-do in the server's order. The third has no id, which value() turns into
    // 0; the last has an id but action 0 and no release time.
    const struct
    {
        qint64 action;
        qint64 type;
        bool released;
        qint64 id;
    } expected[] = {
        {1, 1, true, 17}, {2, 2, true, 18}, {3, 3, true, 0}, {8, 8, true, 20}, {0, 0, false, 21},
    };
    for (int i = 0; i < 5; ++i) {
        const TodoModel &todo = *todos.at(i);
        EXPECT_EQ(todo.response_action, expected[i].action) << i;
        EXPECT_EQ(todo.transaction_type, expected[i].type) << i;
        EXPECT_EQ(todo.release_time.isValid(), expected[i].released) << i;
        EXPECT_EQ(todo.response_params.value(QStringLiteral("id")).toLongLong(), expected[i].id) << i;
        EXPECT_FALSE(todo.fireDate.isValid());
    }
    EXPECT_EQ(todos.first()->transaction_id, QStringLiteral("9025"));

    // Without an "id" nothing is sent; with one, the to-do is read and leaves the list, and
    // the system flag goes out with the last unread one.
    const int before = received(QStringLiteral("announcement/readAnnouncement"));
    bool answered = false;
    TodoManager::readTodo(todos.at(2), [&](RequestOperation *, const ResponseObject &) { answered = true; }, {});
    TodoManager::readTodo(todos.at(0), [&](RequestOperation *, const ResponseObject &) { answered = true; }, {});
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    EXPECT_EQ(received(QStringLiteral("announcement/readAnnouncement")), before + 1);
    EXPECT_EQ(accountQuery(QStringLiteral("announcement/readAnnouncement")).queryItemValue(QStringLiteral("announcement_id")),
              QStringLiteral("17"));
    EXPECT_TRUE(fetch(4));

    std::shared_ptr<HasNewMsgModel> flags;
    const auto flagsBecome = [&flags](bool system) {
        AnnouncementManager::shareInstance()->checkHasNewMessage([&flags](const std::shared_ptr<HasNewMsgModel> &f) { flags = f; }, {});
        return waitUntil([&] { return flags && flags->system_msg == system && flags->announcement_msg; });
    };
    EXPECT_TRUE(flagsBecome(true));
    // The welfare to-do has no number to be read by: it stays, and so does the flag.
    homeData()->readTodos[HomeDevData::kLi] = {17, 18, 20, 21};
    EXPECT_TRUE(fetch(1));
    EXPECT_TRUE(flagsBecome(true));
    // Index 2 is the to-do without an id. No read mark can reach it, so the test takes it out of
    // the server's data before the flag can drop.
    homeData()->todos[HomeDevData::kLi].removeAt(2);
    EXPECT_TRUE(fetch(0));
    EXPECT_TRUE(flagsBecome(false));

    // A failed list reaches the error callback.
    answerAccount("GET", QStringLiteral("account/getTodoList"), 500, QJsonObject{{QStringLiteral("message"), QStringLiteral("服务器内部错误")}});
    // No list has -1 entries, so a stored list cannot end this wait; an error has to.
    EXPECT_TRUE(fetch(-1));
    EXPECT_TRUE(latest->error);
}
