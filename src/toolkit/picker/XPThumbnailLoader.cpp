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

int costOf(const QImage &image)
{
    return std::max<int>(1, int(image.sizeInBytes() / 1024));
}

} // namespace

XPThumbnailLoader::XPThumbnailLoader(QObject *parent)
    : QObject(parent)
    , m_pool(new QThreadPool(this))
{
    m_pool->setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
    m_cache.setMaxCost(cacheKilobytes);
}

XPThumbnailLoader::~XPThumbnailLoader()
{
    m_pool->clear();
    m_pool->waitForDone();
}

XPThumbnailLoader *XPThumbnailLoader::shared()
{
    return appScoped<XPThumbnailLoader>();
}

int XPThumbnailLoader::thumbnailPixels()
{
    return int(std::ceil(side * Device::screenScale()));
}

QImage XPThumbnailLoader::cached(const XPAsset &asset) const
{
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
    m_waiting[key].append(Waiter{context, context != nullptr, std::move(done)});
    start(asset, 1);
}

void XPThumbnailLoader::prefetch(const QList<XPAssetPtr> &assets)
{
    for (const XPAssetPtr &asset : assets) {
        if (asset && !m_cache.contains(asset->thumbnailKey()))
            start(asset, 0);
    }
}

void XPThumbnailLoader::start(const XPAssetPtr &asset, int priority)
{
    const QString key = asset->thumbnailKey();
    auto pending = m_pending.find(key);
    // A job already queued keeps its place unless a cell now waits for it.
    if (pending != m_pending.end() && pending.value() >= priority)
        return;
    m_pending[key] = priority;
    const int pixels = thumbnailPixels();
    QPointer<XPThumbnailLoader> self(this);
    m_pool->start(
        [self, asset, key, pixels] {
            const QImage thumbnail = makeThumbnail(*asset, pixels);
            Dispatch::postToMain([self, key, thumbnail] {
                if (self)
                    self->finished(key, thumbnail);
            });
        },
        priority);
}

void XPThumbnailLoader::finished(const QString &key, const QImage &thumbnail)
{
    // A job raised to the front leaves its first copy in the queue; whichever ends first wins.
    if (!m_pending.remove(key) && !m_waiting.contains(key) && m_cache.contains(key))
        return;
    if (!thumbnail.isNull())
        m_cache.insert(key, new QImage(thumbnail), costOf(thumbnail));
    const QList<Waiter> waiters = m_waiting.take(key);
    for (const Waiter &waiter : waiters) {
        if (!waiter.guarded || waiter.context)
            waiter.done(thumbnail);
    }
}

void XPThumbnailLoader::waitForDone()
{
    m_pool->waitForDone();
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
    const double s = pixels / 78.0;
    QPainterPath play;
    play.moveTo(31 * s, 24 * s);
    play.lineTo(53 * s, 37 * s);
    play.lineTo(31 * s, 50 * s);
    play.closeSubpath();
    painter.drawPath(play);
    return tile;
}
