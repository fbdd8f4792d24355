#pragma once

#include "common/SessionFixture.h"

#include "blog/data/BlogModel.h"
#include "core/net/ResponseObject.h"

#include <QJsonObject>
#include <QUrlQuery>

class BlogServerStore;

// What one request ended with; shared with its callbacks, which may outlive a failed test.
struct Outcome : std::enable_shared_from_this<Outcome>
{
    int successes = 0;
    ResponseObject answer;
    RequestOperation *operation = reinterpret_cast<RequestOperation *>(1);
    ErrorInfoPtr error;
    QList<IndexPath> rows;

    bool done() const { return successes > 0 || error; }
    BaseRequestInfo::SuccessBlock onSucc();
    BaseRequestInfo::ErrorBlock onError();
    BlogModel::RowsBlock onRows();
};
using OutcomePtr = std::shared_ptr<Outcome>;

// A microblog test: a fresh sample store on the back end, an empty client store and marker,
// and user "li" (10001, 李雷, 研发部) logged in.
class BlogTest : public SessionTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    BlogServerStore &blogServer();
    // Waits until the outcome is done; whether it was.
    static bool finished(const OutcomePtr &outcome);
    static OutcomePtr outcome() { return std::make_shared<Outcome>(); }
    // The last request to a microblog path, as received.
    QUrlQuery lastQuery(const QString &path) const;
    QJsonObject lastBody(const QString &path) const;
    int receivedCircle(const QString &path) const;
    // A post as the service holds it now.
    BlogModel::Ptr serverPost(qint64 blogId);

    UserModel::Ptr m_user;
};
