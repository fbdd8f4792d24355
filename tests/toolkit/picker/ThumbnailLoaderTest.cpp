#include "PicturesFolder.h"

#include "common/TestSupport.h"
#include "toolkit/picker/XPAsset.h"
#include "toolkit/picker/XPThumbnailLoader.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

XPAssetPtr photoAsset(const PicturesFolder &folder, const QString &name)
{
    const QDateTime taken(QDate(2026, 3, 1), QTime(12, 0));
    return std::make_shared<XPAsset>(XPAsset::Type::Photo, folder.photo(name + QStringLiteral(".jpg"), taken), taken,
                                     QSize(120, 90), 0.0);
}

} // namespace

// One thread, so that the order in which thumbnails are made shows: a cell's request goes
// before what is made ahead of scrolling, the latest request first (the cell most recently
// scrolled into view), and a request its cell gave up is not made at all.
TEST(ThumbnailLoader, MakesTheLatestCellsFirstAndNothingACellGaveUp)
{
    PicturesFolder folder;
    XPThumbnailLoader loader(nullptr, 1);
    const XPAssetPtr first = photoAsset(folder, QStringLiteral("first"));
    const XPAssetPtr older = photoAsset(folder, QStringLiteral("older"));
    const XPAssetPtr given = photoAsset(folder, QStringLiteral("given"));
    const XPAssetPtr latest = photoAsset(folder, QStringLiteral("latest"));
    const XPAssetPtr ahead = photoAsset(folder, QStringLiteral("ahead"));
    QObject firstCell, olderCell, givenCell, latestCell;
    QStringList handed;
    const auto note = [&handed](const QString &name) {
        return [&handed, name](const QImage &thumbnail) { handed << name + (thumbnail.isNull() ? QStringLiteral(" (none)") : QString()); };
    };

    // The first is made at once; the others wait for the thread.
    loader.request(first, &firstCell, note(QStringLiteral("first")));
    loader.request(older, &olderCell, note(QStringLiteral("older")));
    loader.prefetch({ahead});
    loader.request(given, &givenCell, note(QStringLiteral("given")));
    loader.request(latest, &latestCell, note(QStringLiteral("latest")));
    // The cell that asked for `given` is reused for another photo.
    loader.withdraw(&givenCell);

    ASSERT_TRUE(waitUntil([&] { return !loader.cached(*ahead).isNull(); }));
    EXPECT_EQ(handed, (QStringList{QStringLiteral("first"), QStringLiteral("latest"), QStringLiteral("older")}));
    EXPECT_TRUE(loader.cached(*given).isNull()) << "made though no cell wanted it";

    // Asked for again, it is made, and a kept thumbnail is handed over at once.
    loader.request(given, &givenCell, note(QStringLiteral("given")));
    ASSERT_TRUE(waitUntil([&] { return handed.size() == 4; }));
    EXPECT_EQ(handed.last(), QStringLiteral("given"));
    loader.request(latest, &latestCell, note(QStringLiteral("latest again")));
    EXPECT_EQ(handed.last(), QStringLiteral("latest again"));
    EXPECT_EQ(loader.cached(*latest).size(), QSize(XPThumbnailLoader::thumbnailPixels(), XPThumbnailLoader::thumbnailPixels()));
}
