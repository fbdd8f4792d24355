#include "common/SessionFixture.h"

#include "DevServer.h"
#include "platform/AppScoped.h"
#include "toolkit/image/ImageLoader.h"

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
