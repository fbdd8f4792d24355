/*
 * Makes thumbnails on a thread pool while the bookkeeping stays on the main thread. request and
 * prefetch fill two lists; startWaiting takes from them through takeNext while threads are free,
 * and start sends the job to the pool. The result is posted back to finished, which caches it,
 * serves the waiters and calls startWaiting again. The cache, lists and key set have no lock, so
 * the methods that touch them belong on the main thread; makeThumbnail works without them.
 */
#include "toolkit/picker/XPThumbnailLoader.h"

#include "platform/AppScoped.h"
#include "platform/Dispatch.h"
#include "platform/ui/Device.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace {

// Thumbnails kept, in kilobytes: some 2,700 of them at one pixel a point.
constexpr int cacheKilobytes = 64 * 1024;

// Requests held before those given up are swept out.
constexpr qsizetype staleRequestsKept = 256;

int costOf(const QImage &image)
{
    // A 156-pixel square at 4 bytes a pixel is 97,344 bytes and costs 95. The floor of 1 keeps a
    // tiny image from counting as free in the cache.
    return std::max<int>(1, int(image.sizeInBytes() / 1024));
}

} // namespace

XPThumbnailLoader::XPThumbnailLoader(QObject *parent, int threads)
    : QObject(parent)
    , m_pool(new QThreadPool(this))
{
    m_pool->setMaxThreadCount(threads > 0 ? threads : std::max(2, QThread::idealThreadCount()));
    m_cache.setMaxCost(cacheKilobytes);
}

XPThumbnailLoader::~XPThumbnailLoader()
{
    // Drops jobs not yet begun and waits for the running ones. A result they still post finds its
    // guarded pointer null and is ignored.
    m_pool->clear();
    m_pool->waitForDone();
}

XPThumbnailLoader *XPThumbnailLoader::shared()
{
    return appScoped<XPThumbnailLoader>();
}

int XPThumbnailLoader::thumbnailPixels()
{
    // Rounded up, so a scale of 1.25 gives 98 pixels for 97.5.
    return int(std::ceil(side * Device::screenScale()));
}

QImage XPThumbnailLoader::cached(const XPAsset &asset) const
{
    // The cache owns the object and may evict it at a later insert, so a QImage is returned by
    // value; it shares the pixels.
    const QImage *kept = m_cache.object(asset.thumbnailKey());
    return kept ? *kept : QImage();
}

void XPThumbnailLoader::request(const XPAssetPtr &asset, QObject *context, std::function<void(const QImage &)> done)
{
    if (!asset || !done)
        return;
    const QString key = asset->thumbnailKey();
    if (const QImage *kept = m_cache.object(key)) {
        done(*kept);
        return;
    }
    // The flag records whether a context was given at all, since a null pointer later could
    // otherwise mean either none or a destroyed one. The waiter is added before the sweep below,
    // which would otherwise discard this very request as unwanted.
    m_waiting[key].append(Waiter{context, context != nullptr, std::move(done)});
    // A thumbnail already being made is not queued again; finished serves the new waiter along
    // with the earlier ones.
    if (!m_making.contains(key)) {
        m_requested.append(asset);
        // A long fling leaves many requests given up behind: forget them now and then, so
        // that what waits stays about a screenful.
        if (m_requested.size() > staleRequestsKept)
            m_requested.removeIf([this](const XPAssetPtr &waiting) { return !isWanted(waiting->thumbnailKey()); });
    }
    startWaiting();
}

void XPThumbnailLoader::withdraw(QObject *context)
{
    if (!context)
        return;
    // Only the waiters go. The asset may stay in m_requested, where takeNext passes over it, and a
    // thumbnail already being made still ends up in the cache.
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        it->removeIf([context](const Waiter &waiter) { return waiter.context == context; });
        it = it->isEmpty() ? m_waiting.erase(it) : std::next(it);
    }
}

void XPThumbnailLoader::prefetch(const QList<XPAssetPtr> &assets)
{
    m_ahead.clear();
    for (const XPAssetPtr &asset : assets) {
        if (asset && !m_cache.contains(asset->thumbnailKey()) && !m_making.contains(asset->thumbnailKey()))
            m_ahead.append(asset);
    }
    startWaiting();
}

int XPThumbnailLoader::threadCount() const
{
    return m_pool->maxThreadCount();
}

void XPThumbnailLoader::startWaiting()
{
    // start adds the key to m_making, which is what brings this loop to its end. A slot counts as
    // taken until finished has run on the main thread.
    while (m_making.size() < m_pool->maxThreadCount()) {
        const XPAssetPtr next = takeNext();
        if (!next)
            return;
        start(next);
    }
}

bool XPThumbnailLoader::isWanted(const QString &key) const
{
    const auto waiters = m_waiting.constFind(key);
    return waiters != m_waiting.constEnd()
        && std::any_of(waiters->begin(), waiters->end(), [](const Waiter &waiter) { return !waiter.guarded || waiter.context; });
}

XPAssetPtr XPThumbnailLoader::takeNext()
{
    while (!m_requested.isEmpty()) {
        const XPAssetPtr asset = m_requested.takeLast();
        const QString key = asset->thumbnailKey();
        // Given up by its cell, made meanwhile, or asked for twice.
        if (isWanted(key) && !m_making.contains(key) && !m_cache.contains(key))
            return asset;
    }
    while (!m_ahead.isEmpty()) {
        const XPAssetPtr asset = m_ahead.takeFirst();
        const QString key = asset->thumbnailKey();
        if (!m_making.contains(key) && !m_cache.contains(key))
            return asset;
    }
    return {};
}

void XPThumbnailLoader::start(const XPAssetPtr &asset)
{
    const QString key = asset->thumbnailKey();
    // Marked before the job is handed over, so that requests arriving meanwhile join it.
    m_making.insert(key);
    const int pixels = thumbnailPixels();
    QPointer<XPThumbnailLoader> self(this);
    // The job holds the asset's shared pointer, which keeps it alive on the worker. The loader's
    // pointer is merely carried there and tested back on the main thread.
    m_pool->start([self, asset, key, pixels] {
        const QImage thumbnail = makeThumbnail(*asset, pixels);
        Dispatch::postToMain([self, key, thumbnail] {
            if (self)
                self->finished(key, thumbnail);
        });
    });
}

void XPThumbnailLoader::finished(const QString &key, const QImage &thumbnail)
{
    m_making.remove(key);
    // A failed thumbnail is not cached, so a later request tries the file again.
    if (!thumbnail.isNull())
        m_cache.insert(key, new QImage(thumbnail), costOf(thumbnail));
    // Taken out of the hash before any callback runs, because a callback may call request or
    // withdraw and change m_waiting.
    const QList<Waiter> waiters = m_waiting.take(key);
    for (const Waiter &waiter : waiters) {
        if (!waiter.guarded || waiter.context)
            waiter.done(thumbnail);
    }
    startWaiting();
}

QImage XPThumbnailLoader::makeThumbnail(const XPAsset &asset, int pixels)
{
    if (asset.type() == XPAsset::Type::Video)
        return videoTile(pixels);
    QImageReader reader(asset.path());
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && !size.isEmpty()) {
        // Decoding straight to about the thumbnail's size is far cheaper than shrinking after.
        const QSize target = size.scaled(QSize(pixels, pixels), Qt::KeepAspectRatioByExpanding);
        if (target.width() < size.width())
            reader.setScaledSize(target);
    }
    QImage picture = reader.read();
    if (picture.isNull())
        return {};
    // Reached by pictures smaller than the square and those whose size was unknown before
    // decoding: 100 by 50 becomes 312 by 156.
    if (picture.width() != pixels && picture.height() != pixels)
        picture = picture.scaled(QSize(pixels, pixels), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const int x = std::max(0, (picture.width() - pixels) / 2);
    const int y = std::max(0, (picture.height() - pixels) / 2);
    return picture.copy(x, y, std::min(pixels, picture.width()), std::min(pixels, picture.height()))
        .convertToFormat(QImage::Format_RGB32);
}

QImage XPThumbnailLoader::videoTile(int pixels)
{
    if (pixels <= 0)
        pixels = thumbnailPixels();
    QImage tile(pixels, pixels, QImage::Format_RGB32);
    tile.fill(QColor(58, 58, 60));
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    // The triangle is laid out on a 78-unit square, so at 156 pixels its first corner (31, 24)
    // lands on (62, 48).
    const double s = pixels / 78.0;
    QPainterPath play;
    play.moveTo(31 * s, 24 * s);
    play.lineTo(53 * s, 37 * s);
    play.lineTo(31 * s, 50 * s);
    play.closeSubpath();
    painter.drawPath(play);
    return tile;
}
