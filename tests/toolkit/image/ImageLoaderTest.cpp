#include "common/SessionFixture.h"

#include "DevServer.h"
#include "platform/AppScoped.h"
#include "platform/net/NetworkEngine.h"
#include "toolkit/image/ImageLoader.h"

#include <QFile>
#include <QImage>
#include <QObject>

#include <gtest/gtest.h>

namespace {

class ImageLoaderTest : public SessionTest
{
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        resetAppScoped<ImageLoader>();
    }
    void TearDown() override
    {
        resetAppScoped<ImageLoader>();
        SessionTest::TearDown();
    }
};

} // namespace

// A screen asking for one picture in several places at once fetches it once: every load gets
// the picture, and a load given up meanwhile neither keeps it from the others nor gets it.
TEST_F(ImageLoaderTest, AnAddressIsFetchedOnceForTheLoadsWaitingForIt)
{
    const QUrl address = server().baseUrl(QStringLiteral("training")).resolved(QUrl(QStringLiteral("pictures/small.png")));
    const int before = server().receivedCount(QStringLiteral("training"), QStringLiteral("pictures/small.png"));
    QObject context;
    QList<QSize> got;
    int cancelledGot = 0;
    ImageLoader *loader = ImageLoader::shared();
    for (int i = 0; i < 3; ++i)
        loader->load(address, &context, {}, [&got](const QImage &image) { got.append(image.size()); });
    const quint64 givenUp = loader->load(address, &context, {}, [&cancelledGot](const QImage &) { ++cancelledGot; });
    loader->cancel(givenUp);

    ASSERT_TRUE(waitUntil([&got] { return got.size() == 3; }));
    EXPECT_FALSE(got.first().isEmpty());
    EXPECT_EQ(got.count(got.first()), 3);
    EXPECT_EQ(cancelledGot, 0);
    EXPECT_EQ(server().receivedCount(QStringLiteral("training"), QStringLiteral("pictures/small.png")), before + 1);

    // Every load given up: the download stops, and the next load fetches afresh.
    loader->clearMemory();
    loader->clearDisk();
    const quint64 only = loader->load(address, &context, {}, [&cancelledGot](const QImage &) { ++cancelledGot; });
    loader->cancel(only);
    bool loaded = false;
    loader->load(address, &context, {}, [&loaded](const QImage &image) { loaded = !image.isNull(); });
    ASSERT_TRUE(waitUntil([&loaded] { return loaded; }));
    EXPECT_EQ(cancelledGot, 0);
}

namespace {

// The session's network, but the loader's disk cache is emptied as each request goes out, as a
// user clearing the cache while pictures are on their way.
class ClearingNetwork final : public NetworkAccess
{
public:
    NetworkReply *send(const NetworkRequest &request) override
    {
        ImageLoader::shared()->clearDisk();
        return m_network->send(request);
    }

private:
    NetworkAccess *m_network = NetworkEngine::shared()->makeAccess(this);
};

} // namespace

// A picture on its way while the cache is cleared still shows, but is not written into the
// emptied cache: the next load fetches it again. One fetched with no clear meanwhile is kept.
TEST_F(ImageLoaderTest, APictureOnItsWayWhenTheCacheIsClearedIsNotKeptInIt)
{
    const QUrl address = server().baseUrl(QStringLiteral("training")).resolved(QUrl(QStringLiteral("pictures/small.png")));
    const auto fetched = [this] { return server().receivedCount(QStringLiteral("training"), QStringLiteral("pictures/small.png")); };
    ImageLoader *loader = ImageLoader::shared();
    QObject context;
    const auto loadOnce = [&] {
        bool loaded = false;
        loader->load(address, &context, {}, [&loaded](const QImage &image) { loaded = !image.isNull(); });
        return waitUntil([&loaded] { return loaded; });
    };
    ClearingNetwork clearing;
    loader->setNetworkAccess(&clearing);
    ASSERT_TRUE(loadOnce());
    loader->setNetworkAccess(nullptr);

    const int before = fetched();
    loader->clearMemory();
    ASSERT_TRUE(loadOnce());
    EXPECT_EQ(fetched(), before + 1) << "the picture cleared on its way was kept";
    loader->clearMemory();
    ASSERT_TRUE(loadOnce());
    EXPECT_EQ(fetched(), before + 1) << "a picture fetched undisturbed is read from the disk";
}

namespace {

QStringList s_warnings;

void collectWarning(QtMsgType, const QMessageLogContext &, const QString &message)
{
    s_warnings.append(message);
}

} // namespace

// A documents folder that cannot be written (one below a file, where nobody may write: a
// read-only folder stops no writes of root, who runs these tests here) gets no disk cache:
// pictures still load, and the log is not filled with the disk cache's failures.
TEST_F(ImageLoaderTest, AFolderThatCannotBeWrittenLeavesPicturesToTheMemory)
{
    QFile blocker(m_home.file(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray home = qgetenv("LUMORA_HOME");
    qputenv("LUMORA_HOME", QFile::encodeName(m_home.file(QStringLiteral("blocker/home"))));
    resetAppScoped<ImageLoader>();
    s_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarning);

    const QUrl address = server().baseUrl(QStringLiteral("training")).resolved(QUrl(QStringLiteral("pictures/small.png")));
    QObject context;
    for (int i = 0; i < 2; ++i) {
        bool loaded = false;
        ImageLoader::shared()->load(address, &context, {}, [&loaded](const QImage &image) { loaded = !image.isNull(); });
        EXPECT_TRUE(waitUntil([&loaded] { return loaded; }));
        ImageLoader::shared()->clearMemory();
    }

    qInstallMessageHandler(previous);
    qputenv("LUMORA_HOME", home);
    EXPECT_EQ(s_warnings.filter(QStringLiteral("QNetworkDiskCache")), QStringList());
}
