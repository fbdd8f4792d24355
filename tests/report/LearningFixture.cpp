/*
 * Gives the learning tests a fresh starting state and short ways to drive the plan store and read
 * back what it did. SetUp adds to the session fixture's state by clearing server faults, dropping
 * the shared plan store and emptying the notification scheduler before it logs in. TearDown clears
 * the shared objects again while the session fixture still stands. Callback-based store calls
 * become blocking ones by waiting on a flag, and plans, reminders and server rows are reduced to
 * lists of identifiers that are easy to compare.
 */
#include "LearningFixture.h"

#include "DevServer.h"
#include "core/hooks/PlanHooks.h"
#include "core/model/ArchiveWriteQueue.h"
#include "course/data/CourseManager.h"
#include "core/hooks/ScreenHooks.h"
#include "endpoints/CourseDevData.h"
#include "platform/LocalNotificationScheduler.h"
#include "platform/controllers/AlertView.h"
#include "report/data/PlansManager.h"

#include <algorithm>

void LearningTest::SetUp()
{
    // The server and the login used below come from the base fixture, so its set-up runs first
    // and, for the same reason, its TearDown runs last.
    SessionTest::SetUp();
    CourseDevData::of(server()).clearFaults();
    PlansManager::dropShared();
    const QDateTime current = QDateTime::currentDateTime();
    // The second is fixed at 20 and milliseconds are dropped, so a test never starts right at a
    // minute's edge: now can move on by up to 39 seconds within the same minute.
    now = QDateTime(current.date(), QTime(current.time().hour(), current.time().minute(), 20));
    // The lambda reads the member each time it is called, so assigning now in a test moves the
    // scheduler's clock. It holds this, which is why TearDown replaces it before the fixture goes.
    LocalNotificationScheduler::setClock([this] { return now; });
    LocalNotificationScheduler::shared()->reload();
    LocalNotificationScheduler::shared()->cancelAllLocalNotifications();
    li = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    // Login requests are dropped from the record, so counts and last requests read in a test come
    // from what happens after set-up.
    server().clearReceived();
}

void LearningTest::TearDown()
{
    closeAlerts();
    CourseDevData::of(server()).clearFaults();
    PlansManager::dropShared();
    // The forms and the list ask the course manager; it must not outlive the application.
    CourseManager::dropShared();
    // Nothing of this test may still be writing into its folder when the folder goes.
    ArchiveWriteQueue::shared().waitForWrites();
    // Hooks set by a test may refer to objects of that test, so default values replace them before
    // the next one runs.
    PlanHooks::shared() = {};
    ScreenHooks::shared() = {};
    LocalNotificationScheduler::shared()->cancelAllLocalNotifications();
    LocalNotificationScheduler::setClock(nullptr);
    SessionTest::TearDown();
}

LearningDevData &LearningTest::learning()
{
    return LearningDevData::of(server());
}

std::shared_ptr<PlansManager> LearningTest::store()
{
    return PlansManager::sharePlansManager();
}

PlanModel::Ptr LearningTest::userPlan(int minutes, qint64 courseId, const QString &name)
{
    auto plan = PlanModel::create();
    plan->type = PlanModel::Personal;
    // Counted from the fixture's now and not from the real time, so the plan agrees with the
    // scheduler's clock. Negative minutes give a plan in the past.
    plan->fireDate = PlanModel::minuteOf(now.addSecs(minutes * 60));
    plan->planTitle = name;
    plan->setCourseName(name);
    plan->setCourseId(QString::number(courseId));
    return plan;
}

bool LearningTest::sync()
{
    bool done = false;
    bool ok = false;
    store()->synPlansWithServer([&](bool succeeded) {
        done = true;
        ok = succeeded;
    });
    return waitUntil([&] { return done; }) && ok;
}

bool LearningTest::fetchList()
{
    bool done = false;
    bool ok = false;
    // Both callbacks set done but only success sets ok, so an error ends the wait at once instead
    // of letting it run out.
    store()->getReminderListInBackground(
        false, [&](RequestOperation *, const QList<PlanModel::Ptr> &) { done = ok = true; },
        [&](RequestOperation *, const ErrorInfoPtr &) { done = true; });
    return waitUntil([&] { return done; }) && ok;
}

QStringList LearningTest::ids(const QList<PlanModel::Ptr> &plans) const
{
    QStringList result;
    for (const PlanModel::Ptr &plan : plans)
        result.append(plan->identifier);
    return result;
}

QStringList LearningTest::listIds()
{
    return ids(store()->arrPlans);
}

QStringList LearningTest::mapIds()
{
    QStringList result = store()->planMapping.keys();
    // Sorting makes comparisons independent of the map's key order. listIds and queueIds keep the
    // store's order, so a test can check that as well.
    result.sort();
    return result;
}

QStringList LearningTest::queueIds()
{
    return ids(store()->toBeDeletedPlans);
}

QStringList LearningTest::reminderIds() const
{
    QStringList result;
    for (const LocalNotification &reminder : LocalNotificationScheduler::shared()->scheduledLocalNotifications()) {
        // A reminder without the type key reads as 0 and is left out, like one of another type.
        if (reminder.userInfo.value(PlansManager::kLocalNotiTypeKey).toInt() == 1)
            result.append(reminder.userInfo.value(PlansManager::KPlanIdentifier).toString());
    }
    return result;
}

QStringList LearningTest::serverIds(qint64 userId)
{
    QStringList result;
    for (const QJsonObject &row : learning().remindersOf(userId))
        result.append(row.value(QStringLiteral("alarmId")).toString());
    return result;
}

int LearningTest::trainingCount(const QString &path) const
{
    return testServer().receivedCount(QStringLiteral("training"), path);
}

QUrlQuery LearningTest::lastQuery(const QString &path) const
{
    const DevServer::Received *request = testServer().lastReceived(QStringLiteral("training"), path);
    // An empty query means either no such request or a request without parameters; trainingCount
    // tells the two apart.
    return request ? QUrlQuery(request->query) : QUrlQuery();
}

QByteArray LearningTest::lastBody(const QString &path) const
{
    const DevServer::Received *request = testServer().lastReceived(QStringLiteral("training"), path);
    return request ? request->body : QByteArray();
}

AlertView *LearningTest::onlyAlert()
{
    const QList<AlertView *> alerts = AlertView::visibleAlerts();
    // Several alerts also give null, so a null result does not prove that the screen is clear.
    return alerts.size() == 1 ? alerts.first() : nullptr;
}

void LearningTest::closeAlerts()
{
    for (AlertView *alert : AlertView::visibleAlerts())
        alert->dismissQuietly(false);
}
