#include "common/TestSupport.h"

#include "core/net/HttpManager.h"
#include "core/net/RequestOperation.h"
#include "core/net/ResponseSerializer.h"
#include "platform/net/DownloadSession.h"
#include "platform/net/NetworkEngine.h"
#include "toolkit/image/ImageLoader.h"

#include <QPointer>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Calls `whenFailed` the moment a reply it made reports its failure, before the reply has
// finished: where a screen that goes away lets go of a request whose connection just broke.
class FailureWatchingNetwork : public NetworkAccess
{
public:
    std::function<void()> whenFailed;

    NetworkReply *send(const NetworkRequest &request) override
    {
        NetworkReply *reply = m_network->send(request);
        connect(reply, &NetworkReply::errorOccurred, this, [this] {
            if (whenFailed)
                whenFailed();
        });
        return reply;
    }

private:
    NetworkAccess *m_network = NetworkEngine::shared()->makeAccess(this);
};

// An address on this machine where nothing listens.
QUrl refusedAddress()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/picture.png").arg(port));
}

} // namespace

// A request let go of (cancelled, or its owner gone) just as its connection fails must not
// be failed a second time: each of the app's network users.
TEST(ReplyEndings, ALetGoFailedReplyIsNotFailedAgain)
{
    NetworkReplyWarnings warnings;
    FailureWatchingNetwork network;
    ImageLoader loader;
    loader.setNetworkAccess(&network);
    QPointer<RequestOperation> operation;
    quint64 picture = 0;
    const auto startOperation = [&] {
        operation = new RequestOperation(&network, OutgoingRequest{"GET", refusedAddress()},
                                         std::make_shared<REMResponseSerializer>());
        operation->start();
    };

    struct Case
    {
        const char *name;
        std::function<void()> start;
        std::function<void()> letGo;
    };
    const Case cases[] = {
        {"a cancelled request", startOperation, [&] { operation->cancel(); }},
        {"a request whose owner goes", startOperation, [&] { delete operation.data(); }},
        {"a cancelled picture",
         [&] { picture = loader.load(refusedAddress(), &network, nullptr, [](const QImage &) {}); },
         [&] { loader.cancel(picture); }},
    };
    for (const Case &c : cases) {
        bool failed = false;
        network.whenFailed = [&] {
            failed = true;
            c.letGo();
        };
        c.start();
        EXPECT_TRUE(waitUntil([&] { return failed; })) << c.name;
        network.whenFailed = nullptr;
        // The reply's own ending comes on the following turns.
        waitUntil([] { return false; }, 50);
        EXPECT_TRUE(warnings.messages().isEmpty()) << c.name << ": " << warnings.messages().join('\n').toStdString();
    }
}

// Only web addresses are fetched: anything else is refused before a reply exists, however
// soon it is let go.
TEST(ReplyEndings, AddressesOutsideTheWebAreRefusedWithoutAReply)
{
    NetworkReplyWarnings warnings;
    const QUrl addresses[] = {QUrl(QStringLiteral("foo:bar/picture.png")), QUrl(QStringLiteral("localhost:8080/picture.png")),
                              QUrl(QStringLiteral("file:///etc/hosts")), QUrl(QStringLiteral("http:///picture.png"))};
    QTemporaryDir parts;
    DownloadSession session(parts.path());
    HttpManager manager(QUrl(QStringLiteral("http://127.0.0.1:9/")));
    for (const QUrl &address : addresses) {
        const std::string name = address.toString().toStdString();
        QObject context;
        bool called = false;
        QImage picture(1, 1, QImage::Format_RGB32);
        ImageLoader::shared()->load(address, &context, nullptr, [&](const QImage &image) {
            called = true;
            picture = image;
        });
        EXPECT_TRUE(waitUntil([&] { return called; })) << name;
        EXPECT_TRUE(picture.isNull()) << name;
        ImageLoader::shared()->cancel(ImageLoader::shared()->load(address, &context, nullptr, [](const QImage &) {}));

        EXPECT_EQ(session.downloadTaskWithUrl(address), nullptr) << name;

        // An absolute address given as the path resolves to itself.
        bool refused = false;
        manager.GET(address.toString(), {}, false, nullptr, {}, nullptr,
                    [&](RequestOperation *, const HttpError &) { refused = true; });
        EXPECT_TRUE(waitUntil([&] { return refused; })) << name;
        // Let go of at once, before any turn of the event loop.
        manager.GET(address.toString(), {}, false, nullptr, {}, nullptr, nullptr)->cancel();
    }
    waitUntil([] { return false; }, 50);
    EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.messages().join('\n').toStdString();
}
