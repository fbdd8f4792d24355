/*
 * Gives each Q&A test a logged-in session with its own Q&A endpoints, and reads back what the
 * training service received. The endpoints are installed before the login, and the message box
 * backend is detached again at the end.
 */
#include "qa/QAFixture.h"

#include "DevServer.h"
#include "endpoints/Endpoints.h"
#include "endpoints/QAServerStore.h"
#include "world/SamplePeople.h"

#include "core/net/AnswerCache.h"

#include <algorithm>

#include <QJsonDocument>

void QATest::SetUp()
{
    SessionTest::SetUp();
    Endpoints::installQA(server());
    m_user = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    ASSERT_TRUE(m_user);
    // Drops the login's own requests, so counts and last requests start with the test's.
    server().clearReceived();
    AnswerCache::clear();
    VXProgressHUD::setBackend(m_hud);
    VXProgressHUD::setThrottleInterval(60);
    VXProgressHUD::resetThrottle();
}

void QATest::TearDown()
{
    VXProgressHUD::setBackend(nullptr);
    SessionTest::TearDown();
}

QAServerStore &QATest::qa()
{
    return Endpoints::qaStore(server());
}

void QATest::keepFirstTenantQuestions(int count)
{
    int kept = 0;
    // Relies on the newest questions coming first. With a count of 19, the twentieth visible
    // question and later ones go; the other tenant's are neither counted nor removed.
    qa().questions.removeIf([&kept, count](const QAServerStore::Question &question) {
        if (!QAServerStore::visibleTo(SamplePeople::kLi, question.authorId))
            return false;
        return ++kept > count;
    });
}

int QATest::firstTenantBoardSize()
{
    return int(std::count_if(qa().questions.cbegin(), qa().questions.cend(), [](const QAServerStore::Question &question) {
        return QAServerStore::visibleTo(SamplePeople::kLi, question.authorId);
    }));
}

QUrlQuery QATest::lastQuery(const QString &path) const
{
    // A path never requested gives an empty query, the same as a request without one.
    const auto *request = testServer().lastReceived(QStringLiteral("training"), path);
    return request ? QUrlQuery(request->query) : QUrlQuery();
}

QJsonObject QATest::lastBody(const QString &path) const
{
    const auto *request = testServer().lastReceived(QStringLiteral("training"), path);
    return request ? QJsonDocument::fromJson(request->body).object() : QJsonObject();
}

int QATest::received(const QString &path) const
{
    return testServer().receivedCount(QStringLiteral("training"), path);
}

QImage QATest::picture(int index)
{
    QImage image(48, 36, QImage::Format_RGB32);
    // Hues step by 37: 0, 37, 74. One pixel is enough to tell neighbouring pictures apart.
    image.fill(QColor::fromHsv((index * 37) % 360, 200, 220));
    return image;
}
