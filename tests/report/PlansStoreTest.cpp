/*
 * Checks the plan store: what it holds after plans are added, changed, deleted and fetched, what
 * it sends to the development server, and which local reminders it schedules. Four views are
 * compared: the list, the map by identifier, the queue of deletions still to be uploaded, and the
 * scheduler. A plan goes up to the server in a sync and comes back in a fetched list; later tests
 * disturb that path with delays, failures, logout, a damaged file and answers out of order. Store,
 * archive file and server tables outlive a single step, so the order of resets matters.
 */
#include "LearningFixture.h"

#include "DevServer.h"
#include "core/hooks/PlanHooks.h"
#include "core/model/ArchiveWriteQueue.h"
#include "core/routing/NotificationRouter.h"
#include "core/session/SessionHooks.h"
#include "endpoints/CourseDevData.h"
#include "endpoints/Endpoints.h"
#include "platform/LocalNotificationScheduler.h"
#include "platform/VXProgressHUD.h"
#include "report/data/AddReminderReqInfo.h"
#include "report/data/PlanStartup.h"
#include "report/data/PlansManager.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace {

using PlansStore = LearningTest;

// One scenario for the table-driven test below. The steps put identifiers into ids in an order of
// their choice, and the four lists name the expected ones by position, because identifiers are
// created at run time.
struct StoreFlow
{
    // Used in failure output, and also compared to decide whether the server offers its pushed
    // plans.
    const char *name;
    std::function<void(PlansStore &, QStringList &ids)> steps;
    // Expected identifiers, by index into `ids` the steps filled.
    QList<int> list;
    // Can hold more than the list: a withdrawn pushed plan leaves the list but stays in the map.
    QList<int> map;
    QList<int> queue;
    QList<int> reminders;
};

// Turns positions into identifiers: indexes {0, 1} give the first two. value() returns an empty
// string for a position the steps did not fill, so a flow that stopped early ends in a failed
// comparison and not in an out-of-range access.
QStringList pickIds(const QStringList &ids, const QList<int> &indexes)
{
    QStringList picked;
    for (int index : indexes)
        picked.append(ids.value(index));
    return picked;
}

} // namespace

TEST_F(PlansStore, FlowsKeepListMapQueueAndRemindersInStep)
{
    // The trailing braces are list, map, queue and reminders, in that order. For the first flow
    // they read: plan 0 in the list and the map, no deletion queued, one reminder.
    const QList<StoreFlow> flows{
        {"add", [](PlansStore &t, QStringList &ids) {
             const auto plan = t.userPlan(60);
             ids << plan->identifier;
             t.store()->addPlan(plan);
         }, {0}, {0}, {}, {0}},
        {"add twice", [](PlansStore &t, QStringList &ids) {
             const auto plan = t.userPlan(60);
             ids << plan->identifier;
             t.store()->addPlan(plan);
             t.store()->addPlan(plan);
             // The same record again and then a copy with the same identifier; neither may give a
             // second entry or reminder.
             t.store()->addPlan(plan->deepCopy());
         }, {0}, {0}, {}, {0}},
        {"add status 1", [](PlansStore &t, QStringList &ids) {
             const auto plan = t.userPlan(60);
             plan->status = PlanModel::Deleted;
             ids << plan->identifier;
             t.store()->addPlan(plan);
         }, {}, {}, {}, {}},
        {"a past minute is stored, not scheduled", [](PlansStore &t, QStringList &ids) {
             // The fixture's clock stands 20 seconds into its minute.
             const auto plan = t.userPlan(0);
             ids << plan->identifier;
             t.store()->addPlan(plan);
         }, {0}, {0}, {}, {}},
        {"update to 1", [](PlansStore &t, QStringList &ids) {
             const auto plan = t.userPlan(60);
             ids << plan->identifier;
             t.store()->addPlan(plan);
             // Setting the status to deleted through an update takes the plan out of list, map and
             // reminders. It had not been uploaded, and no deletion is queued.
             plan->status = PlanModel::Deleted;
             t.store()->updatePlan(plan);
         }, {}, {}, {}, {}},
        {"delete then an older server list", [](PlansStore &t, QStringList &ids) {
             const auto plan = t.userPlan(60);
             ids << plan->identifier;
             t.store()->addPlan(plan);
             // The sync puts the plan on the server, so the list fetched after the deletion really
             // contains it.
             ASSERT_TRUE(t.sync());
             plan->status = PlanModel::Deleted;
             t.store()->removePlan(plan);
             // The service still lists it: the deletion has not gone up.
             ASSERT_TRUE(t.fetchList());
         }, {}, {}, {0}, {}},
        {"a pushed plan set to 1", [](PlansStore &t, QStringList &ids) {
             // The first list gives both plans as active and the second withdraws the one at index
             // 1, which is why there are two fetches.
             ids << QStringLiteral("PUSH-0001") << LearningDevData::kWithdrawnPushId;
             ASSERT_TRUE(t.fetchList());
             ASSERT_TRUE(t.store()->planWithIdentifier(ids.at(1)));
             EXPECT_EQ(t.store()->planWithIdentifier(ids.at(1))->status, PlanModel::Active);
             ASSERT_TRUE(t.fetchList());
         }, {0}, {0, 1}, {}, {0}},
        {"a user plan keeps its status", [](PlansStore &t, QStringList &ids) {
             const auto plan = t.userPlan(60);
             ids << plan->identifier;
             t.store()->addPlan(plan);
             ASSERT_TRUE(t.sync());
             for (QJsonObject &row : t.learning().remindersOf(10001)) {
                 if (row.value(QStringLiteral("alarmId")).toString() == plan->identifier)
                     row.insert(QStringLiteral("status"), 1);
             }
             ASSERT_TRUE(t.fetchList());
             // A status from the server is applied to pushed plans but not to the user's own.
             EXPECT_EQ(plan->status, PlanModel::Active);
         }, {0}, {0}, {}, {0}},
    };

    for (const StoreFlow &flow : flows) {
        SCOPED_TRACE(flow.name);
        // Drop, wait, delete in this order: a write still queued would otherwise put the file back
        // after its removal, and the next flow would load old plans.
        PlansManager::dropShared();
        ArchiveWriteQueue::shared().waitForWrites();
        QFile::remove(li->userResPath(PlansManager::kFileName));
        LocalNotificationScheduler::shared()->cancelAllLocalNotifications();
        learning().reminders.clear();
        learning().seeded.clear();
        learning().listCalls.clear();
        // Only the pushed-plan flow wants the service's pushed plans.
        if (QByteArray(flow.name) != "a pushed plan set to 1")
            learning().seeded.insert(10001, true);

        QStringList ids;
        flow.steps(*this, ids);
        QStringList pushed = QStringList() << QStringLiteral("PUSH-0007") << QStringLiteral("PUSH-0009");
        QStringList list = listIds();
        QStringList map = mapIds();
        QStringList reminders = reminderIds();
        // The pushed plans of unknown type and status come along; they are not what the
        // flow is about.
        for (const QString &other : pushed) {
            list.removeAll(other);
            map.removeAll(other);
            reminders.removeAll(other);
        }
        QStringList expectedMap = pickIds(ids, flow.map);
        expectedMap.sort();
        EXPECT_EQ(list, pickIds(ids, flow.list));
        EXPECT_EQ(map, expectedMap);
        EXPECT_EQ(queueIds(), pickIds(ids, flow.queue));
        EXPECT_EQ(reminders, pickIds(ids, flow.reminders));
    }
}

TEST_F(PlansStore, ServerValuesOutsideTheirMapsBecomeZero)
{
    ASSERT_TRUE(fetchList());
    const auto odd = store()->planWithIdentifier(QStringLiteral("PUSH-0007"));
    const auto badStatus = store()->planWithIdentifier(QStringLiteral("PUSH-0009"));
    ASSERT_TRUE(odd && badStatus);
    EXPECT_EQ(odd->type, 0);
    EXPECT_EQ(badStatus->status, PlanModel::Active);
    // A plan that came from the server counts as synced, so the next sync has no reason to send it
    // back.
    EXPECT_TRUE(badStatus->isSynWithServer);
    EXPECT_EQ(badStatus->course->course_id.toLongLong(), 104);
    EXPECT_EQ(badStatus->planTitle, QStringLiteral("客户服务礼仪"));
    EXPECT_EQ(badStatus->fireDate.toLocalTime().time(), QTime(9, 30));
}

TEST_F(PlansStore, TheWireCarriesFourKeysAndAnEmptySyncStillFetchesTheList)
{
    ASSERT_TRUE(sync());
    EXPECT_EQ(QJsonDocument::fromJson(lastBody(QStringLiteral("learningReminder/post"))).array(), QJsonArray());
    const QUrlQuery query = lastQuery(QStringLiteral("learningReminder/list"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("type")), QStringLiteral("background"));
    // The query holds the time cut to the minute, with its space encoded, hence the full decoding.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("clientTime"), QUrl::FullyDecoded), now.toString(QStringLiteral("yyyy-MM-dd HH:mm")));

    const auto plan = userPlan(90, 105, QStringLiteral("项目管理基础"));
    store()->addPlan(plan);
    ASSERT_TRUE(sync());
    const QJsonArray body = QJsonDocument::fromJson(lastBody(QStringLiteral("learningReminder/post"))).array();
    ASSERT_EQ(body.size(), 1);
    const QJsonObject sent = body.first().toObject();
    // QJsonObject returns its keys sorted, so the expected names stand in alphabetical order.
    EXPECT_EQ(sent.keys(), (QStringList{"alarmDateTime", "alarmId", "courseId", "status"}));
    EXPECT_EQ(sent.value("alarmId").toString(), plan->identifier);
    EXPECT_EQ(sent.value("courseId").toString(), QStringLiteral("105"));
    EXPECT_EQ(sent.value("alarmDateTime").toString(), plan->fireDate.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    EXPECT_EQ(sent.value("status").toInt(), 0);
    EXPECT_TRUE(plan->isSynWithServer);
    EXPECT_EQ(plan->identifier.size(), 36);
    EXPECT_EQ(plan->identifier, plan->identifier.toUpper());

    // A list fetched by a screen is never answered from the cache.
    const int lists = trainingCount(QStringLiteral("learningReminder/list"));
    ASSERT_TRUE(fetchList());
    ASSERT_TRUE(fetchList());
    EXPECT_EQ(trainingCount(QStringLiteral("learningReminder/list")), lists + 2);
    EXPECT_FALSE(lastQuery(QStringLiteral("learningReminder/list")).hasQueryItem(QStringLiteral("type")));
}

TEST_F(PlansStore, AnEditAndADeletionDuringASyncGoUpWithTheNext)
{
    learning().seeded.insert(10001, true);
    const auto edited = userPlan(60);
    const auto deleted = userPlan(120, 102, QStringLiteral("时间管理实战"));
    store()->addPlan(edited);
    store()->addPlan(deleted);
    ASSERT_TRUE(sync());

    edited->fireDate = edited->fireDate.addSecs(3600);
    edited->isSynWithServer = false;
    store()->updatePlan(edited);
    // Holds the answer back for 300 ms, so the changes below fall between sending and answer.
    CourseDevData::of(server()).setFault(QStringLiteral("learningReminder/post"), CourseDevData::FaultKind::Delay, 300);
    bool done = false;
    store()->synPlansWithServer([&](bool) { done = true; });
    // While the upload is on its way: the edit changes again, the other plan is deleted.
    const QDateTime editedAgain = edited->fireDate.addSecs(600);
    edited->fireDate = editedAgain;
    // The plan sent was 120 minutes ahead and now stands at 130. The success must not mark it as
    // synced, or the last ten minutes would stay on the device.
    store()->updatePlan(edited);
    deleted->status = PlanModel::Deleted;
    store()->removePlan(deleted);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_FALSE(edited->isSynWithServer) << "the second edit has not gone up";
    EXPECT_EQ(queueIds(), QStringList{deleted->identifier}) << "the deletion was not in that upload";
    // The server still has it, which is why the queue has to keep the deletion until an upload
    // that contains it succeeds.
    EXPECT_TRUE(serverIds().contains(deleted->identifier));

    CourseDevData::of(server()).clearFaults();
    ASSERT_TRUE(sync());
    EXPECT_TRUE(edited->isSynWithServer);
    EXPECT_TRUE(queueIds().isEmpty());
    EXPECT_EQ(serverIds(), QStringList{edited->identifier});
    EXPECT_EQ(learning().remindersOf(10001).first().value("alarmDateTime").toString(),
              editedAgain.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    EXPECT_EQ(listIds(), QStringList{edited->identifier}) << "a deleted plan never comes back";
}

TEST_F(PlansStore, AFailedUploadChangesNothingAndTheSamePlansGoUpNextTime)
{
    learning().seeded.insert(10001, true);
    const auto plan = userPlan(60);
    store()->addPlan(plan);
    CourseDevData::of(server()).setFault(QStringLiteral("learningReminder/post"), CourseDevData::FaultKind::ServerError);
    EXPECT_FALSE(sync());
    EXPECT_FALSE(plan->isSynWithServer);
    EXPECT_EQ(VXProgressHUD::errorBoxCount(), 0) << "a sync fails silently";
    CourseDevData::of(server()).clearFaults();
    ASSERT_TRUE(sync());
    EXPECT_TRUE(plan->isSynWithServer);
    EXPECT_EQ(serverIds(), QStringList{plan->identifier});
}

TEST_F(PlansStore, RemindersSurviveLogoutAndLoginAndEachUserHasTheirOwnFile)
{
    // Logout reaches the scheduler through this hook; the check for no reminders after logout
    // depends on it.
    SessionHooks::shared().cancelAllLocalNotifications = [] {
        LocalNotificationScheduler::shared()->cancelAllLocalNotifications();
    };
    learning().seeded.insert(10001, true);
    const auto plan = userPlan(60);
    // Already past, as the clock is 20 seconds into the minute: stored, but without a reminder
    // before logout or after login.
    const auto past = userPlan(0);
    store()->addPlan(plan);
    store()->addPlan(past);
    EXPECT_EQ(reminderIds(), QStringList{plan->identifier});

    logout(li);
    EXPECT_FALSE(PlansManager::existingManager());
    EXPECT_TRUE(reminderIds().isEmpty());

    loggedIn(QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321"));
    ASSERT_TRUE(PlansManager::existingManager()) << "the store is loaded at login";
    EXPECT_TRUE(listIds().isEmpty());
    logout(UserModel::currentUser());

    loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    // Both come back from li's file, in the order they were added and not by time.
    EXPECT_EQ(listIds(), (QStringList{plan->identifier, past->identifier}));
    EXPECT_EQ(reminderIds(), QStringList{plan->identifier}) << "only the minute to come is reminded again";
    const auto reminder = LocalNotificationScheduler::shared()->scheduledLocalNotifications().first();
    EXPECT_EQ(reminder.userInfo.keys(), (QStringList{"KPlanIdentifier", "kLocalNotiTypeKey"}));
    EXPECT_EQ(reminder.userInfo.value("kLocalNotiTypeKey").toInt(), 1);
    EXPECT_EQ(reminder.alertBody, plan->planTitle);
    EXPECT_EQ(reminder.alertAction, QStringLiteral("知道了"));
    EXPECT_EQ(reminder.applicationIconBadgeNumber, 1);
    EXPECT_TRUE(reminder.followsWallClock);
    // The map shares the list's records again.
    EXPECT_EQ(store()->planWithIdentifier(plan->identifier), store()->arrPlans.first());
}

TEST_F(PlansStore, ACorruptFileGivesAnEmptyStore)
{
    // A write queued earlier could otherwise replace the broken content after it is put there.
    ArchiveWriteQueue::shared().waitForWrites();
    QFile file(li->userResPath(PlansManager::kFileName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<plist><dict><key>arrPlans</key><array><dict>");
    file.close();
    EXPECT_EQ(store()->countOfPlan(), 0);
    store()->addPlan(userPlan(30));
    // Forces a fresh load: one plan proves that the broken file was replaced by a readable one.
    PlansManager::dropShared();
    EXPECT_EQ(store()->countOfPlan(), 1);
}

TEST_F(PlansStore, SnoozingAnExpiredReminderBringsThePlanBackAndUploadsIt)
{
    installPlanHooks();
    learning().seeded.insert(10001, true);
    const auto plan = userPlan(1);
    store()->addPlan(plan);
    ASSERT_TRUE(sync());
    now = now.addSecs(5 * 60);
    // The plan leaves the list, yet the lookup by identifier below still has to find it, or the
    // snooze would have nothing to bring back.
    store()->deleteExpiredPlans();
    EXPECT_TRUE(listIds().isEmpty());

    const int uploads = trainingCount(QStringLiteral("learningReminder/post"));
    const QVariantMap userInfo{{PlansManager::KPlanIdentifier, plan->identifier}, {PlansManager::kLocalNotiTypeKey, 1}};
    NotificationRouter::remindPlanAgain(PlanHooks::shared().planWithIdentifier(userInfo.value("KPlanIdentifier").toString()), now);
    const QDateTime again = NotificationRouter::remindAgainDate(now);
    EXPECT_EQ(listIds(), QStringList{plan->identifier});
    EXPECT_EQ(plan->fireDate, again);
    EXPECT_EQ(reminderIds(), QStringList{plan->identifier});
    ASSERT_TRUE(waitUntil([&] { return trainingCount(QStringLiteral("learningReminder/post")) > uploads; }));
    // The flag was already true before the snooze, so the request count is awaited first; the flag
    // alone could end the wait too early.
    ASSERT_TRUE(waitUntil([&] { return plan->isSynWithServer; }));
    EXPECT_EQ(learning().remindersOf(10001).first().value("alarmDateTime").toString(),
              again.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

// Two lists in flight, answered out of order: the older answer must not bring back a pushed
// plan the newer one withdrew.
TEST_F(PlansStore, AnOlderListAnsweredLateDoesNotUndoANewerOne)
{
    // Resets the count so that the next list is again the first one, which still has the plan
    // active.
    learning().listCalls.clear();
    ASSERT_TRUE(fetchList());
    ASSERT_TRUE(store()->planWithIdentifier(LearningDevData::kWithdrawnPushId));
    const qsizetype plans = store()->countOfPlan();

    // The first list sent is answered last, with the plan still active; the second at once,
    // with the plan withdrawn.
    int calls = 0;
    testServer().route(QStringLiteral("training"), "GET", QStringLiteral("learningReminder/list"),
                       [this, &calls](const DevRequest &request) {
                           const bool first = ++calls == 1;
                           QJsonArray rows;
                           // Copied by value, so the changed status goes into the answer and the
                           // server's own rows stay as they are.
                           for (QJsonObject row : learning().remindersOf(request.userId)) {
                               if (!first && row.value(QStringLiteral("alarmId")).toString() == LearningDevData::kWithdrawnPushId)
                                   row.insert(QStringLiteral("status"), 1);
                               rows.append(row);
                           }
                           DevResponse answer = DevResponse::json(rows);
                           // The 400 ms hold the first answer back past the second, which leaves
                           // at once.
                           answer.delayMs = first ? 400 : 0;
                           return answer;
                       });
    int answered = 0;
    const auto count = [&answered](RequestOperation *, const QList<PlanModel::Ptr> &) { ++answered; };
    store()->getReminderListInBackground(false, count, nullptr);
    // The first request has to reach the server before the second is sent, or the two could swap
    // roles in the handler.
    ASSERT_TRUE(waitUntil([&calls] { return calls == 1; }));
    store()->getReminderListInBackground(false, count, nullptr);
    // Kept in a variable so that the regular routes are put back before a failed wait can end the
    // test.
    const bool bothAnswered = waitUntil([&answered] { return answered == 2; });
    Endpoints::installLearning(testServer());
    ASSERT_TRUE(bothAnswered);

    EXPECT_EQ(store()->countOfPlan(), plans - 1);
    const auto withdrawn = store()->planWithIdentifier(LearningDevData::kWithdrawnPushId);
    // The withdrawn plan may be gone from the map or stay there as deleted; both keep it out of
    // the list.
    EXPECT_TRUE(!withdrawn || withdrawn->status == PlanModel::Deleted);
}
