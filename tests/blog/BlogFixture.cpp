/*
 * Gives microblog tests a logged-in user and a clean client state, and lets them wait for answers
 * and look at the server's side. SetUp empties the client's shared objects before logging in, and
 * TearDown empties them again before the session ends. A test hands an Outcome's callbacks to a
 * call, waits with finished(), then reads the Outcome or the requests the server recorded.
 */
#include "blog/BlogFixture.h"

#include "DevServer.h"
#include "endpoints/BlogServerStore.h"
#include "endpoints/Endpoints.h"

#include "blog/data/BlogManager.h"
#include "blog/data/UniqueBlogModel.h"
#include "core/model/JRNJSONAdapter.h"

#include <QJsonDocument>

BaseRequestInfo::SuccessBlock Outcome::onSucc()
{
    // Capturing self keeps the Outcome alive as long as the callback exists. It must be owned by a
    // shared_ptr, as outcome() arranges, or shared_from_this() throws.
    return [self = shared_from_this()](RequestOperation *operation, const ResponseObject &answer) {
        ++self->successes;
        self->operation = operation;
        self->answer = answer;
    };
}

BaseRequestInfo::ErrorBlock Outcome::onError()
{
    return [self = shared_from_this()](RequestOperation *, const ErrorInfoPtr &error) { self->error = error; };
}

BlogModel::RowsBlock Outcome::onRows()
{
    return [self = shared_from_this()](RequestOperation *, const QList<IndexPath> &rows) {
        ++self->successes;
        self->rows = rows;
    };
}

void BlogTest::SetUp()
{
    SessionTest::SetUp();
    UniqueBlogModel::shareInstance()->reset();
    BlogManager::dropShared();
    m_user = loggedIn(QStringLiteral("T01"), QStringLiteral("li"), QStringLiteral("123456"));
    ASSERT_TRUE(m_user);
    // Drops the requests made by the login, so that counts and lookups in a test start from
    // nothing.
    server().clearReceived();
}

void BlogTest::TearDown()
{
    UniqueBlogModel::shareInstance()->reset();
    BlogManager::dropShared();
    SessionTest::TearDown();
}

BlogServerStore &BlogTest::blogServer()
{
    return Endpoints::blogStore(server());
}

bool BlogTest::finished(const OutcomePtr &outcome)
{
    return waitUntil([outcome] { return outcome->done(); });
}

QUrlQuery BlogTest::lastQuery(const QString &path) const
{
    const auto *request = testServer().lastReceived(QStringLiteral("circle"), QStringLiteral("microblog/") + path);
    // An empty query stands for a path that was not requested, so a comparison fails instead of
    // reading through a null pointer.
    return request ? QUrlQuery(request->query) : QUrlQuery();
}

QJsonObject BlogTest::lastBody(const QString &path) const
{
    const auto *request = testServer().lastReceived(QStringLiteral("circle"), QStringLiteral("microblog/") + path);
    return request ? QJsonDocument::fromJson(request->body).object() : QJsonObject();
}

int BlogTest::receivedCircle(const QString &path) const
{
    return testServer().receivedCount(QStringLiteral("circle"), QStringLiteral("microblog/") + path);
}

BlogModel::Ptr BlogTest::serverPost(qint64 blogId)
{
    // Null if the server holds no such post, for example after it was deleted.
    BlogServerStore::Post *post = blogServer().post(blogId);
    return post ? JRNJSONAdapter::modelOfClass<BlogModel>(blogServer().postJson(*post, m_user->userId.toLongLong()))
                : nullptr;
}
