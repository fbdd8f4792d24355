/*
 * Gives a home test a clean start and the shortcuts it works with. The shared managers and the
 * reminders are cleared both before and after a test, so neither memory nor a pending reminder
 * carries over. The test clock is one value shared with the function given to DateFormat, and
 * cellAt does the scrolling and layout that tapRow relies on.
 */
#include "HomeFixture.h"

#include "DevServer.h"
#include "endpoints/HomeDevData.h"
#include "exam/data/ExamManager.h"
#include "home/data/LearningTaskManager.h"
#include "home/data/TodoManager.h"
#include "platform/LocalNotificationScheduler.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/foundation/DateFormat.h"
#include "training/data/AnnouncementManager.h"

void HomeTest::SetUp()
{
    TrainingTest::SetUp();
    LearningTaskManager::dropShared();
    AnnouncementManager::dropShared();
    ExamManager::dropShared();
    TodoManager::dropShared();
    // The reminders of this test's documents folder, none so far.
    LocalNotificationScheduler::shared()->reload();
    LocalNotificationScheduler::shared()->cancelAllLocalNotifications();
}

void HomeTest::TearDown()
{
    // An empty function takes the test's clock out again, so the next test does not run at a set
    // time.
    DateFormat::setClock({});
    LearningTaskManager::dropShared();
    AnnouncementManager::dropShared();
    ExamManager::dropShared();
    TodoManager::dropShared();
    LocalNotificationScheduler::shared()->cancelAllLocalNotifications();
    TrainingTest::TearDown();
}

UserModel::Ptr HomeTest::loginHan()
{
    return loggedIn(QStringLiteral("T01"), QStringLiteral("han"), QStringLiteral("123456"), true);
}

std::shared_ptr<HomeDevData> HomeTest::homeData()
{
    return HomeDevData::of(server());
}

void HomeTest::answerTraining(const QString &path, const QJsonValue &body)
{
    // The body is captured by value because the route answers later, when this call has long
    // returned.
    server().route(QStringLiteral("training"), "GET", path, [body](const DevRequest &) { return DevResponse::json(body); });
}

QUrlQuery HomeTest::accountQuery(const QString &path) const
{
    const DevServer::Received *request = testServer().lastReceived(QStringLiteral("account"), path);
    // A path that was not asked for gives an empty query, so callers need no null check.
    return request ? QUrlQuery(request->query) : QUrlQuery();
}

void HomeTest::setNow(const QDateTime &now)
{
    *m_now = now;
    const auto clock = m_now;
    DateFormat::setClock([clock] { return *clock; });
}

TableViewCell *HomeTest::cellAt(TableView *table, const IndexPath &indexPath)
{
    table->layoutIfNeeded();
    // The first layout gives the rows their places to scroll to; the second makes the cell that is
    // then fetched.
    table->scrollToRow(indexPath, TableView::ScrollPosition::None, false);
    table->layoutIfNeeded();
    return table->cellForRow(indexPath);
}

void HomeTest::tapRow(TableView *table, const IndexPath &indexPath)
{
    if (TableViewCell *cell = cellAt(table, indexPath))
        cell->tap();
}

ViewController *HomeTest::topOf(NavigationController *navigation)
{
    return navigation ? navigation->topViewController() : nullptr;
}
