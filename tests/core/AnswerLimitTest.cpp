#include "common/TestSupport.h"

#include "core/net/RequestOperation.h"
#include "core/net/ResponseSerializer.h"
#include "platform/net/NetworkEngine.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr qint64 kLimit = RequestOperation::kMaxAnswerBytes;
constexpr qint64 kSlack = 64 * 1024;

// Answers every request with a JSON array of one string, `size` bytes in all, written only
// as fast as the client takes it: its length declared, in chunks, or ended by closing.
class LargeAnswerServer final : public QTcpServer
{
public:
    enum class Framing { Declared, Chunked, Closed };

    LargeAnswerServer(Framing framing, qint64 size)
        : m_framing(framing)
        , m_body("[\"" + QByteArray(size - 4, 'a') + "\"]")
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); },
                        Qt::SingleShotConnection);
        });
        listen(QHostAddress::LocalHost);
    }

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/circle/timeline").arg(serverPort())); }

private:
    void answer(QTcpSocket *socket)
    {
        socket->readAll();
        QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
        if (m_framing == Framing::Declared)
            head += "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n";
        else if (m_framing == Framing::Chunked)
            head += "Transfer-Encoding: chunked\r\n";
        socket->write(head + "\r\n");
        auto sent = std::make_shared<qint64>(0);
        const auto pump = [this, socket, sent] {
            constexpr qint64 piece = 256 * 1024;
            while (socket->bytesToWrite() < 4 * piece && *sent < m_body.size()) {
                const QByteArray part = m_body.mid(*sent, piece);
                *sent += part.size();
                socket->write(m_framing == Framing::Chunked
                                  ? QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n"
                                  : part);
                if (*sent == m_body.size()) {
                    if (m_framing == Framing::Chunked)
                        socket->write("0\r\n\r\n");
                    socket->disconnectFromHost();
                }
            }
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, pump);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        pump();
    }

    Framing m_framing;
    QByteArray m_body;
};

// Notes, each time a reply has more bytes or ends (before the operation takes them), how much
// memory the operation holds for its answer. The HTTP stack's own buffers are not counted:
// an answer that arrived whole before it could be read sits there until its reply goes.
class HoldingWatchNetwork final : public NetworkAccess
{
public:
    QPointer<RequestOperation> operation;
    QPointer<NetworkReply> reply;
    qint64 mostHeld = 0;

    void note()
    {
        if (operation)
            mostHeld = std::max(mostHeld, operation->responseData().capacity());
    }

    NetworkReply *send(const NetworkRequest &request) override
    {
        NetworkReply *sent = m_network->send(request);
        reply = sent;
        connect(sent, &NetworkReply::readyRead, this, &HoldingWatchNetwork::note);
        connect(sent, &NetworkReply::finished, this, &HoldingWatchNetwork::note);
        return sent;
    }

private:
    NetworkAccess *m_network = NetworkEngine::shared()->makeAccess(this);
};

} // namespace

// An answer over the limit fails the request as soon as it is known to be too large, however
// it is framed, while no more than the limit is ever held; once failed, the operation and its
// reply are gone. An answer of exactly the limit is read whole.
TEST(AnswerLimit, AnswerOverTheLimitFailsWithoutBeingHeldWhole)
{
    using Framing = LargeAnswerServer::Framing;
    struct Case
    {
        const char *name;
        Framing framing;
        qint64 size;
        bool refused;
    };
    const Case cases[] = {
        {"declared over the limit", Framing::Declared, 3 * kLimit, true},
        {"chunked over the limit", Framing::Chunked, 3 * kLimit, true},
        {"ended by closing, over the limit", Framing::Closed, 3 * kLimit, true},
        {"exactly the limit, chunked", Framing::Chunked, kLimit, false},
    };
    for (const Case &c : cases) {
        LargeAnswerServer server(c.framing, c.size);
        ASSERT_TRUE(server.isListening());
        HoldingWatchNetwork network;
        OutgoingRequest outgoing{"GET", server.url()};
        outgoing.timeoutSeconds = 60;
        network.operation = new RequestOperation(&network, outgoing, std::make_shared<REMResponseSerializer>());
        std::optional<HttpError> failure;
        qint64 answered = -1;
        network.operation->setCompletionBlocks(
            [&](RequestOperation *operation, const ResponseObject &) {
                answered = operation->responseData().size();
                network.note();
            },
            [&](RequestOperation *operation, const HttpError &error) {
                failure = error;
                EXPECT_FALSE(operation->hasResponse()) << c.name;
                EXPECT_TRUE(operation->responseData().isEmpty()) << c.name;
            });
        network.operation->start();
        ASSERT_TRUE(waitUntil([&] { return failure || answered >= 0; }, 30000)) << c.name;

        if (c.refused) {
            ASSERT_TRUE(failure) << c.name;
            EXPECT_EQ(failure->code, UrlErrorCode::DataLengthExceedsMaximum) << c.name;
        } else {
            EXPECT_FALSE(failure) << c.name << ": " << (failure ? failure->description.toStdString() : "");
            EXPECT_EQ(answered, c.size) << c.name;
        }
        EXPECT_LE(network.mostHeld, kLimit + kSlack) << c.name;
        // Memory comes back: nothing of the answer outlives the failure.
        EXPECT_TRUE(waitUntil([&] { return network.operation.isNull() && network.reply.isNull(); })) << c.name;
    }
}
