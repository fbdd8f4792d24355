/*
 * Clears the process-wide managers and server faults on both sides of an exam test, and answers
 * from the server's request log how often a training path was called and with what query.
 */
#include "ExamFixture.h"

#include "DevServer.h"
#include "core/config/AppConfig.h"
#include "exam/data/ExamManager.h"
#include "home/data/TodoManager.h"
#include "toolkit/foundation/DateFormat.h"

void ExamTest::SetUp()
{
    SessionTest::SetUp();
    ExamManager::dropShared();
    TodoManager::dropShared();
    AppConfig::sharedConfig()->setIsReachAble(true);
    faults().clearFaults();
}

void ExamTest::TearDown()
{
    faults().clearFaults();
    // An empty function removes a clock set by setNow, so a fixed time cannot reach the next test.
    DateFormat::setClock({});
    ExamManager::dropShared();
    TodoManager::dropShared();
    SessionTest::TearDown();
}

UserModel::Ptr ExamTest::loginLi()
{
    return loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
}

CourseDevData &ExamTest::faults()
{
    return CourseDevData::of(server());
}

int ExamTest::trainingCount(const QString &path) const
{
    return testServer().receivedCount(QStringLiteral("training"), path);
}

QUrlQuery ExamTest::lastQuery(const QString &path) const
{
    const DevServer::Received *request = testServer().lastReceived(QStringLiteral("training"), path);
    // A path never requested gives an empty query, so a parameter check fails instead of reading a
    // null pointer.
    return request ? QUrlQuery(request->query) : QUrlQuery();
}

void ExamTest::setNow(const QDateTime &now)
{
    // Captured by value, since the clock is used after this call returns.
    DateFormat::setClock([now] { return now; });
}
