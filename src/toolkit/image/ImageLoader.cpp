#include "toolkit/image/ImageLoader.h"

#include "core/net/HttpManager.h"
#include "platform/AppPaths.h"
#include "platform/AppScoped.h"
#include "platform/Dispatch.h"
#include "platform/net/NetworkEngine.h"
#include "platform/net/NetworkReplies.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

struct ImageLoader::Pending
{
    QUrl url;
    QPointer<QObject> context;
    Progress progress;
    Completion completion;
    QPointer<NetworkReply> reply;
};

ImageLoader::ImageLoader(QObject *parent)
    : QObject(parent)
{
    m_memory.setMaxCost(memoryCacheBytes);
}

ImageLoader::~ImageLoader()
{
    for (Pending *pending : std::as_const(m_pending)) {
        if (pending->reply) {
            pending->reply->disconnect(this);
            pending->reply->abort();
        }
        delete pending;
    }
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

NetworkDiskStore *ImageLoader::diskCache()
{
    // Made on first use: the documents folder may be moved (tests) before any picture loads.
    if (!m_disk) {
        if (NetworkEngine *engine = NetworkEngine::shared())
            m_disk = engine->makeDiskStore(diskCacheFolder(), diskCacheBytes);
    }
    return m_disk.get();
}

quint64 ImageLoader::load(const QUrl &url, QObject *context, Progress progress, Completion completion)
{
    const quint64 token = m_nextToken++;
    auto *pending = new Pending{url, context, std::move(progress), std::move(completion), {}};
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
    if (NetworkDiskStore *disk = diskCache()) {
        if (std::optional<QByteArray> cached = disk->data(url)) {
            decodeAndFinish(token, *cached, false);
            return token;
        }
    }
    startDownload(token);
    return token;
}

quint64 ImageLoader::loadFile(const QString &path, QObject *context, Completion completion)
{
    const quint64 token = m_nextToken++;
    m_pending.insert(token, new Pending{QUrl::fromLocalFile(path), context, {}, std::move(completion), {}});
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
    NetworkReply *reply = access->send(request);
    pending->reply = reply;
    connect(reply, &NetworkReply::downloadProgress, this, [this, token](qint64 received, qint64 total) {
        Pending *p = m_pending.value(token);
        if (p && p->context && p->progress)
            p->progress(received, total);
    });
    connect(reply, &NetworkReply::finished, this, [this, token, reply] { onFinished(token, reply); });
}

void ImageLoader::onFinished(quint64 token, NetworkReply *reply)
{
    reply->deleteLater();
    Pending *pending = m_pending.value(token);
    if (!pending)
        return;
    if (reply->failure() != NetworkReply::Failure::None || reply->statusCode() != 200) {
        finish(token, QImage());
        return;
    }
    decodeAndFinish(token, reply->readAll(), true);
}

void ImageLoader::store(const QUrl &url, const QByteArray &bytes)
{
    if (NetworkDiskStore *disk = diskCache())
        disk->store(url, bytes);
}

void ImageLoader::decodeAndFinish(quint64 token, const QByteArray &bytes, bool downloaded)
{
    Dispatch::runInBackground([guard = QPointer<ImageLoader>(this), token, bytes, downloaded] {
        QImage image = decode(bytes);
        Dispatch::postToMain([guard, token, bytes, downloaded, image = std::move(image)] {
            if (!guard)
                return;
            Pending *pending = guard->m_pending.value(token);
            // Only bytes that decode are kept: a broken answer would only fail again later.
            if (pending && !image.isNull()) {
                if (downloaded)
                    guard->store(pending->url, bytes);
                guard->m_memory.insert(pending->url.toString(), new QImage(image), image.sizeInBytes());
            }
            guard->finish(token, image);
        });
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
    if (pending->reply) {
        pending->reply->disconnect(this);
        pending->reply->abort();
        pending->reply->deleteLater();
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
    if (NetworkDiskStore *disk = diskCache())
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
