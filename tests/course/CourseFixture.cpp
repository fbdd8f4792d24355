/*
 * Gives a course test its fresh state and turns request callbacks into counters a test can wait
 * on. SetUp drops the shared managers once the session is fresh; TearDown drops them again and
 * clears the faults before the session itself goes. The request helpers read what the development
 * server has recorded for the training service.
 */
#include "CourseFixture.h"

#include "DevServer.h"
#include "core/config/AppConfig.h"
#include "course/data/CourseWareManager.h"

// The callback holds a bare this, so the outcome must outlive the request.
CourseManager::Success RequestOutcome::onSucc()
{
    return [this](RequestOperation *, const ResponseObject &object) {
        ++successes;
        answer = object;
    };
}

CourseManager::Error RequestOutcome::onError()
{
    return [this](RequestOperation *, const ErrorInfoPtr &failure) {
        ++errors;
        error = failure;
    };
}

void CourseTest::SetUp()
{
    SessionTest::SetUp();
    CourseManager::dropShared();
    CourseWareManager::dropShared();
    // Reachability sits in the shared config, so a test that went offline would otherwise leave
    // the next one offline.
    AppConfig::sharedConfig()->setIsReachAble(true);
}

void CourseTest::TearDown()
{
    CourseManager::dropShared();
    CourseWareManager::dropShared();
    data().clearFaults();
    SessionTest::TearDown();
}

CourseDevData &CourseTest::data()
{
    return CourseDevData::of(server());
}

UserModel::Ptr CourseTest::loginLi()
{
    return loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
}

UserModel::Ptr CourseTest::loginWang()
{
    return loggedIn(QStringLiteral("T02"), QStringLiteral("wang"), QStringLiteral("654321"));
}

bool CourseTest::wait(const std::shared_ptr<RequestOutcome> &result)
{
    return waitUntil([result] { return result->done(); });
}

int CourseTest::trainingCount(const QString &path) const
{
    return testServer().receivedCount(QStringLiteral("training"), path);
}

QUrlQuery CourseTest::lastQuery(const QString &path) const
{
    const DevServer::Received *request = testServer().lastReceived(QStringLiteral("training"), path);
    return request ? QUrlQuery(request->query) : QUrlQuery();
}

QByteArray CourseTest::lastBody(const QString &path) const
{
    const DevServer::Received *request = testServer().lastReceived(QStringLiteral("training"), path);
    return request ? request->body : QByteArray();
}
