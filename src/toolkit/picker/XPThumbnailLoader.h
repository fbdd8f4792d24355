#pragma once

#include "toolkit/picker/XPAsset.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QThreadPool;

// Makes the square thumbnails of the picker's grid on threads of its own and keeps the recent
// ones in memory, so that the main thread never decodes a picture: a cell shows what is kept
// at once and otherwise gets its thumbnail when it is ready. Requests for cells on screen go
// before those made ahead of scrolling.
class XPThumbnailLoader final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(XPThumbnailLoader)

public:
    // The side of a grid thumbnail in points.
    static constexpr int side = 78;

    explicit XPThumbnailLoader(QObject *parent = nullptr);
    ~XPThumbnailLoader() override;

    // The process's loader.
    static XPThumbnailLoader *shared();

    // A kept thumbnail, or a null image.
    QImage cached(const XPAsset &asset) const;
    // `done` runs on the main thread while `context` lives, with the thumbnail (null when the
    // file cannot be read). A kept thumbnail is handed over at once.
    void request(const XPAssetPtr &asset, QObject *context, std::function<void(const QImage &)> done);
    // Makes thumbnails ahead of need, after every request.
    void prefetch(const QList<XPAssetPtr> &assets);
    // Waits until no thumbnail is being made (benchmarks and tests).
    void waitForDone();

    // The thumbnail of a file, made on the calling thread: the picture scaled to fill a square
    // of `pixels` and cut to it; the video tile for a video.
    static QImage makeThumbnail(const XPAsset &asset, int pixels);
    // What stands for a video's picture: the picker has no frame grabber.
    static QImage videoTile(int pixels = 0);
    static int thumbnailPixels();

private:
    struct Waiter
    {
        QPointer<QObject> context;
        bool guarded = false;
        std::function<void(const QImage &)> done;
    };

    void start(const XPAssetPtr &asset, int priority);
    void finished(const QString &key, const QImage &thumbnail);

    QThreadPool *m_pool = nullptr;
    QCache<QString, QImage> m_cache;
    QHash<QString, QList<Waiter>> m_waiting;
    // Keys being made or queued.
    QHash<QString, int> m_pending;
};
