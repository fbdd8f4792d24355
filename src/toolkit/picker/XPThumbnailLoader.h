#pragma once

#include "toolkit/picker/XPAsset.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>

class QThreadPool;

// Makes the square thumbnails of the picker's grid on threads of its own and keeps the recent
// ones in memory, so that the main thread never decodes a picture: a cell shows what is kept
// at once and otherwise gets its thumbnail when it is ready. Requests for cells on screen go
// before those made ahead of scrolling, the latest first; a request its cell has given up is
// not made. What waits is held here, and handed to the threads one at a time as they come
// free: a fast scroll through a camera roll leaves no queue of decodes nobody looks at, and
// the main thread no lock to wait on for every cell.
class XPThumbnailLoader final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(XPThumbnailLoader)

public:
    // The side of a grid thumbnail in points.
    static constexpr int side = 78;

    // `threads` 0: two, or one a core where there are more.
    explicit XPThumbnailLoader(QObject *parent = nullptr, int threads = 0);
    ~XPThumbnailLoader() override;

    // The process's loader.
    static XPThumbnailLoader *shared();

    // A kept thumbnail, or a null image.
    QImage cached(const XPAsset &asset) const;
    // `done` runs on the main thread while `context` lives, with the thumbnail (null when the
    // file cannot be read). A kept thumbnail is handed over at once.
    void request(const XPAssetPtr &asset, QObject *context, std::function<void(const QImage &)> done);
    // What `context` asked for and no longer shows: its thumbnails are not handed over, and
    // not made unless something else wants them.
    void withdraw(QObject *context);
    // Makes thumbnails ahead of need, after every request, in the order given; replaces
    // what an earlier call asked for and is not yet being made.
    void prefetch(const QList<XPAssetPtr> &assets);
    // How many thumbnails are made at once.
    int threadCount() const;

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

    // Hands the threads that are free the next thumbnails wanted.
    void startWaiting();
    XPAssetPtr takeNext();
    bool isWanted(const QString &key) const;
    void start(const XPAssetPtr &asset);
    void finished(const QString &key, const QImage &thumbnail);

    QThreadPool *m_pool = nullptr;
    QCache<QString, QImage> m_cache;
    QHash<QString, QList<Waiter>> m_waiting;
    // Asked for by cells, oldest first; taken from the back.
    QList<XPAssetPtr> m_requested;
    // Asked for ahead of need, nearest first.
    QList<XPAssetPtr> m_ahead;
    // Keys being made.
    QSet<QString> m_making;
};
