#include "TestRequests.h"

#include "common/TestSupport.h"

#include "core/net/HttpGetRequest.h"
#include "core/net/HttpManager.h"
#include "core/net/RequestOperation.h"
#include "toolkit/html5/H5ReqInfo.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

namespace {

// A server that keeps its connections open after each answer, as a keep-alive server does,
// and, once told the connections it holds went stale, closes each of them as the next request
// arrives on it, without a word: what a client meets when a server drops an idle connection at
// the moment the client sends on it again. Connections opened afterwards serve as usual.
class StaleConnectionServer final : public QTcpServer
{
public:
    StaleConnectionServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                ++connections;
                socket->setProperty("answered", 0);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { onRequest(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        listen(QHostAddress::LocalHost, 0);
    }

    QUrl base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/svc/").arg(serverPort())); }

    void dropKeptConnections()
    {
        for (QTcpSocket *socket : findChildren<QTcpSocket *>())
            socket->setProperty("stale", true);
    }

    int connections = 0;
    int answered = 0;
    int dropped = 0;

private:
    void onRequest(QTcpSocket *socket)
    {
        QByteArray &pending = m_pending[socket];
        pending += socket->readAll();
        while (true) {
            const qsizetype end = pending.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // The requests here carry no body beyond an empty one.
            const bool closeAfter = pending.left(end).toLower().contains("\r\nconnection: close");
            pending.remove(0, end + 4);
            if (socket->property("stale").toBool()) {
                ++dropped;
                m_pending.remove(socket);
                socket->abort();
                return;
            }
            socket->setProperty("answered", socket->property("answered").toInt() + 1);
            ++answered;
            socket->write(QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 11\r\n")
                          + (closeAfter ? "Connection: close" : "Connection: keep-alive") + "\r\n\r\n{\"ok\":true}");
            // A client that asks for the connection to close gets what it asked.
            if (closeAfter) {
                socket->disconnectFromHost();
                return;
            }
        }
    }

    QHash<QTcpSocket *, QByteArray> m_pending;
};

// A GET of the app's own to that server.
class StaleServerGet final : public HttpGetRequest
{
    Q_GADGET
    LUMORA_REQUEST(StaleServerGet)
    Q_PROPERTY(qint64 n MEMBER n)

public:
    qint64 n = 0;
    HttpManager *manager = nullptr;

    QString requestPath() const override { return QStringLiteral("item"); }
    const ModelClass *responseInfoClass() const override { return nullptr; }
    HttpManager *httpManager() const override { return manager; }
};

struct Outcomes
{
    int successes = 0;
    QStringList failures;
    int count() const { return successes + int(failures.size()); }
};

// Ten GETs at once of one kind: the app's own requests, or a page's.
enum class Kind { Native, Page };

void sendGets(Kind kind, HttpManager &manager, int count, Outcomes &outcomes)
{
    for (int i = 0; i < count; ++i) {
        if (kind == Kind::Native) {
            auto request = StaleServerGet::create();
            request->n = i;
            request->manager = &manager;
            request->setUseCache(false);
            request->setSuccBlock([&outcomes](RequestOperation *, const ResponseObject &) { ++outcomes.successes; });
            request->setErrorBlock([&outcomes](RequestOperation *, const ErrorInfoPtr &error) {
                outcomes.failures << (error ? error->message : QString());
            });
            request->start();
        } else {
            auto request = H5ReqInfo::initWithH5Data({{QStringLiteral("method"), QStringLiteral("get")},
                                                      {QStringLiteral("path"), QStringLiteral("item")},
                                                      {QStringLiteral("param"), QVariantMap{{QStringLiteral("n"), i}}}},
                                                     [&outcomes](const QVariant &answer) {
                                                         if (answer.toMap().contains(QStringLiteral("appcall_status")))
                                                             outcomes.failures << answer.toMap().value(QStringLiteral("message")).toString();
                                                         else
                                                             ++outcomes.successes;
                                                     });
            request->setHttpManager(&manager);
            request->start();
        }
    }
}

} // namespace

// A page of many requests opens as many connections; a server may drop them while they idle,
// and the next requests go out on them just then: one request alone (whose second sending would
// meet another dropped connection if it took one of those kept), or ten at once. Each GET so
// lost is sent once more, as the app's requests and a page's are, on a new connection: every
// one is answered.
TEST(StaleConnection, GetsOnConnectionsTheServerDroppedAreSentOnceMoreAndAnswered)
{
    TempHome home;
    for (const Kind kind : {Kind::Native, Kind::Page}) {
        for (const int count : {1, 10}) {
            SCOPED_TRACE(QStringLiteral("%1, %2 at once")
                             .arg(kind == Kind::Native ? QStringLiteral("the app's own requests") : QStringLiteral("a page's"))
                             .arg(count)
                             .toStdString());
            StaleConnectionServer server;
            ASSERT_TRUE(server.isListening());
            HttpManager manager(server.base());

            Outcomes warm;
            sendGets(kind, manager, 6, warm);
            ASSERT_TRUE(waitUntil([&] { return warm.count() == 6; }, 15000));
            ASSERT_EQ(warm.successes, 6) << warm.failures.join('\n').toStdString();
            const int opened = server.connections;

            server.dropKeptConnections();
            Outcomes again;
            sendGets(kind, manager, count, again);
            ASSERT_TRUE(waitUntil([&] { return again.count() == count; }, 20000));
            EXPECT_EQ(again.successes, count) << again.failures.join('\n').toStdString();
            EXPECT_GT(server.dropped, 0);
            EXPECT_GT(server.connections, opened);
            // Once more, not more: every request answered once, each dropped one sent once again.
            EXPECT_EQ(server.answered, 6 + count);
            EXPECT_LE(server.dropped, count);
        }
    }
}

#include "StaleConnectionTest.moc"
