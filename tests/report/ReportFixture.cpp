/*
 * Gives every report test a fresh manager, image loader and logged-in user, and reads the server's
 * record of training requests. The manager is dropped before the login, so no tree from an earlier
 * test is left.
 */
#include "report/ReportFixture.h"

#include "DevServer.h"
#include "endpoints/CourseDevData.h"
#include "platform/AppScoped.h"
#include "report/data/DateCalendar.h"
#include "report/data/ReportManager.h"
#include "toolkit/image/ImageLoader.h"

void ReportTest::SetUp()
{
    SessionTest::SetUp();
    ReportManager::dropShared();
    resetAppScoped<ImageLoader>();
    CourseDevData::of(server()).clearFaults();
    m_user = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
}

void ReportTest::TearDown()
{
    ReportManager::dropShared();
    resetAppScoped<ImageLoader>();
    DateCalendar::resetCalendar();
    SessionTest::TearDown();
}

int ReportTest::receivedTraining(const QString &path) const
{
    return const_cast<ReportTest *>(this)->server().receivedCount(QStringLiteral("training"), path);
}

QUrlQuery ReportTest::lastTrainingQuery(const QString &path) const
{
    const DevServer::Received *last = const_cast<ReportTest *>(this)->server().lastReceived(QStringLiteral("training"), path);
    // A path not asked yet gives an empty query, whose values all read as empty text.
    return last ? QUrlQuery(last->query) : QUrlQuery();
}
