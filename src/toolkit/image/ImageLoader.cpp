#include "toolkit/image/ImageLoader.h"

#include "core/net/HttpManager.h"
#include "platform/AppPaths.h"
#include "platform/AppScoped.h"
#include "platform/Dispatch.h"
#include "platform/net/NetworkEngine.h"
#include "platform/net/NetworkReplies.h"
#include "toolkit/image/PictureDiskCache.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

struct ImageLoader::Pending
{
    QUrl url;
    QPointer<QObject> context;
    Progress progress;
    Completion completion;
};

struct ImageLoader::Download
{
    QPointer<NetworkReply> reply;
    QList<quint64> waiting;
    // The disk cache's generation as the fetch began.
    quint64 diskGeneration = 0;
};

namespace {

void abandon(NetworkReply *reply, QObject *listener)
{
    if (!reply)
        return;
    reply->disconnect(listener);
    reply->abort();
    reply->deleteLater();
}

} // namespace

ImageLoader::ImageLoader(QObject *parent)
    : QObject(parent)
{
    m_memory.setMaxCost(memoryCacheBytes);
}

ImageLoader::~ImageLoader()
{
    for (Download *download : std::as_const(m_downloads)) {
        if (download->reply) {
            download->reply->disconnect(this);
            download->reply->abort();
        }
        delete download;
    }
    qDeleteAll(m_pending);
}

ImageLoader *ImageLoader::shared()
{
    return appScoped<ImageLoader>();
}

NetworkAccess *ImageLoader::network() const
{
    return m_network ? m_network.data() : HttpManager::shareHttp()->networkAccess();
}

void ImageLoader::setNetworkAccess(NetworkAccess *network)
{
    m_network = network;
}

QString ImageLoader::diskCacheFolder() const
{
    return AppPaths::documentsFile(QStringLiteral("ImageCache"));
}

std::shared_ptr<PictureDiskCache> ImageLoader::diskCache()
{
    // Made on first use: the documents folder may be moved (tests) before any picture loads.
    // A folder that cannot be written gets no disk cache: every store would fail (and say so
    // in the log); the memory cache still serves.
    if (!m_disk && !m_diskRefused) {
        NetworkEngine *engine = NetworkEngine::shared();
        const QString folder = diskCacheFolder();
        m_diskRefused = !AppPaths::makeOwnerOnlyFolder(folder) || !AppPaths::isWritableFolder(folder);
        std::unique_ptr<NetworkDiskStore> store = engine && !m_diskRefused ? engine->makeDiskStore(folder, diskCacheBytes)
                                                                           : nullptr;
        if (store)
            m_disk = std::make_shared<PictureDiskCache>(std::move(store));
    }
    return m_disk;
}

quint64 ImageLoader::load(const QUrl &url, QObject *context, Progress progress, Completion completion)
{
    const quint64 token = m_nextToken++;
    auto *pending = new Pending{url, context, std::move(progress), std::move(completion)};
    m_pending.insert(token, pending);

    if (!NetworkReplies::isWebAddress(url)) {
        Dispatch::postToMain([guard = QPointer<ImageLoader>(this), token] {
            if (guard)
                guard->finish(token, QImage());
        });
        return token;
    }
    if (const QImage *image = m_memory.object(url.toString())) {
        Dispatch::postToMain([guard = QPointer<ImageLoader>(this), token, copy = *image] {
            if (guard)
                guard->finish(token, copy);
        });
        return token;
    }
    // Looked up here, not on a pool thread: a picture not on disk (a list's first showing) is
    // then sent for at once, without waiting for a turn of the pool and one of the loop.
    if (const std::shared_ptr<PictureDiskCache> disk = diskCache()) {
        if (std::optional<QByteArray> cached = disk->data(url)) {
            decodeAndFinish(url, {token}, *cached, std::nullopt);
            return token;
        }
    }
    startDownload(token);
    return token;
}

quint64 ImageLoader::loadFile(const QString &path, QObject *context, Completion completion)
{
    const quint64 token = m_nextToken++;
    m_pending.insert(token, new Pending{QUrl::fromLocalFile(path), context, {}, std::move(completion)});
    Dispatch::runInBackground([guard = QPointer<ImageLoader>(this), token, path] {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        QImage image = reader.read();
        Dispatch::postToMain([guard, token, image = std::move(image)] {
            if (guard)
                guard->finish(token, image);
        });
    });
    return token;
}

void ImageLoader::startDownload(quint64 token)
{
    Pending *pending = m_pending.value(token);
    const QString address = pending->url.toString();
    if (Download *running = m_downloads.value(address)) {
        running->waiting.append(token);
        return;
    }
    NetworkAccess *access = network();
    if (!access) {
        Dispatch::postToMain([guard = QPointer<ImageLoader>(this), token] {
            if (guard)
                guard->finish(token, QImage());
        });
        return;
    }
    NetworkRequest request;
    request.url = pending->url;
    request.transferTimeoutMs = int(timeoutSeconds * 1000);
    // Noted before the request goes: a clear from now on ends this fetch's claim on the disk.
    const quint64 diskGeneration = m_disk ? m_disk->generation() : 0;
    NetworkReply *reply = access->send(request);
    auto *download = new Download{reply, {token}, diskGeneration};
    m_downloads.insert(address, download);
    connect(reply, &NetworkReply::downloadProgress, this, [this, address](qint64 received, qint64 total) {
        const Download *running = m_downloads.value(address);
        for (quint64 waiting : running ? running->waiting : QList<quint64>()) {
            Pending *p = m_pending.value(waiting);
            if (p && p->context && p->progress)
                p->progress(received, total);
        }
    });
    connect(reply, &NetworkReply::finished, this, [this, address, reply] { onFinished(address, reply); });
}

void ImageLoader::onFinished(const QString &address, NetworkReply *reply)
{
    reply->deleteLater();
    Download *download = m_downloads.value(address);
    if (!download || download->reply != reply)
        return;
    m_downloads.remove(address);
    const QList<quint64> waiting = download->waiting;
    const quint64 diskGeneration = download->diskGeneration;
    delete download;
    if (reply->failure() != NetworkReply::Failure::None || reply->statusCode() != 200) {
        for (quint64 token : waiting)
            finish(token, QImage());
        return;
    }
    decodeAndFinish(QUrl(address), waiting, reply->readAll(), diskGeneration);
}

void ImageLoader::decodeAndFinish(const QUrl &url, const QList<quint64> &tokens, const QByteArray &bytes,
                                  std::optional<quint64> storeInGeneration)
{
    // The disk cache is held until the bytes are written, the loader only weakly.
    Dispatch::runInBackground([guard = QPointer<ImageLoader>(this), disk = m_disk, url, tokens, bytes, storeInGeneration] {
        const QImage image = decode(bytes);
        Dispatch::postToMain([guard, url, tokens, image] {
            if (!guard)
                return;
            if (!image.isNull())
                guard->m_memory.insert(url.toString(), new QImage(image), image.sizeInBytes());
            for (quint64 token : tokens)
                guard->finish(token, image);
        });
        // Written once the picture is on its way to the screen, which need not wait for the
        // disk. Only bytes that decode are kept: a broken answer would only fail again later.
        if (disk && storeInGeneration && !image.isNull())
            disk->store(url, bytes, *storeInGeneration);
    });
}

void ImageLoader::finish(quint64 token, const QImage &image)
{
    Pending *pending = m_pending.take(token);
    if (!pending)
        return;
    if (pending->context && pending->completion)
        pending->completion(image);
    delete pending;
}

void ImageLoader::cancel(quint64 token)
{
    Pending *pending = m_pending.take(token);
    if (!pending)
        return;
    // The download goes on while another load still waits for it.
    const QString address = pending->url.toString();
    if (Download *download = m_downloads.value(address); download && download->waiting.removeAll(token) > 0
                                                          && download->waiting.isEmpty()) {
        m_downloads.remove(address);
        abandon(download->reply, this);
        delete download;
    }
    delete pending;
}

QImage ImageLoader::cachedImage(const QUrl &url) const
{
    const QImage *image = m_memory.object(url.toString());
    return image ? *image : QImage();
}

void ImageLoader::clearMemory()
{
    m_memory.clear();
}

void ImageLoader::clearDisk()
{
    if (const std::shared_ptr<PictureDiskCache> disk = diskCache())
        disk->clear();
}

QImage ImageLoader::decode(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read();
}
