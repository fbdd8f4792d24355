#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class NetworkAccess;
class PictureDiskCache;
class NetworkReply;

// Loads pictures by address for image views: a memory cache of decoded pictures, a disk cache
// of the downloaded bytes in the documents folder, the download on the session's network
// access. An address is downloaded once at a time: loads of it meanwhile wait for that
// download (a list showing one photo in many rows). Progress and completion come on the main
// thread; pictures are decoded, and fetched bytes written to disk, off it, so that neither a
// large picture nor a slow disk freezes the window.
class ImageLoader final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImageLoader)

public:
    // Bytes received so far and the bytes expected (0 or less when unknown).
    using Progress = std::function<void(qint64 received, qint64 expected)>;
    // A null image when the picture could not be fetched or decoded.
    using Completion = std::function<void(const QImage &image)>;

    // Decoded pictures kept in memory, in bytes.
    static constexpr qint64 memoryCacheBytes = 64ll * 1024 * 1024;
    // Downloaded bytes kept on disk.
    static constexpr qint64 diskCacheBytes = 100ll * 1024 * 1024;
    static constexpr double timeoutSeconds = 60;

    explicit ImageLoader(QObject *parent = nullptr);
    ~ImageLoader() override;

    // The process's loader, owned by the application.
    static ImageLoader *shared();

    // Starts loading; the callbacks run only while `context` lives and the load was not
    // cancelled, and never before this call has returned. Answers a token for cancel().
    quint64 load(const QUrl &url, QObject *context, Progress progress, Completion completion);
    // Decodes a picture file off the main thread, without caching it.
    quint64 loadFile(const QString &path, QObject *context, Completion completion);
    // Stops a load; its callbacks never run. Unknown tokens are ignored.
    void cancel(quint64 token);

    // The decoded picture in memory, if any.
    QImage cachedImage(const QUrl &url) const;
    // Drops every decoded picture kept in memory (a memory warning, a viewer closing).
    void clearMemory();
    // Drops the downloaded bytes too.
    void clearDisk();
    qint64 memoryCost() const { return m_memory.totalCost(); }
    QString diskCacheFolder() const;

    // The network access the downloads use: the session's unless one is set here (tests).
    void setNetworkAccess(NetworkAccess *network);

    // Decodes picture bytes; null for anything that is not a picture. Safe on any thread.
    static QImage decode(const QByteArray &bytes);

private:
    struct Pending;
    // One address being downloaded, and the loads waiting for it.
    struct Download;

    NetworkAccess *network() const;
    // Null when the network engine cannot be loaded or the folder cannot be written.
    std::shared_ptr<PictureDiskCache> diskCache();
    void startDownload(quint64 token);
    void onFinished(const QString &address, NetworkReply *reply);
    // Every load of `tokens` gets the picture, decoded off the main thread. Bytes fresh from
    // the network (`storeInGeneration` given) then go to the disk cache, off it too.
    void decodeAndFinish(const QUrl &url, const QList<quint64> &tokens, const QByteArray &bytes,
                         std::optional<quint64> storeInGeneration);
    void finish(quint64 token, const QImage &image);

    QCache<QString, QImage> m_memory;
    std::shared_ptr<PictureDiskCache> m_disk;
    // The documents folder could not be written when the disk cache was first wanted.
    bool m_diskRefused = false;
    QPointer<NetworkAccess> m_network;
    QHash<quint64, Pending *> m_pending;
    QHash<QString, Download *> m_downloads;
    quint64 m_nextToken = 1;
};
