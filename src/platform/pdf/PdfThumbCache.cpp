/*
 * Holds page pictures in a QCache whose cost is counted in bytes, so the least recently used ones
 * are dropped once the total passes the limit.
 */
#include "platform/pdf/PdfThumbCache.h"

#include "platform/AppScoped.h"

#include <memory>

namespace {
// About 16 MiB of pictures.
constexpr qsizetype kMaxBytes = 16 * 1024 * 1024;
} // namespace

PdfThumbCache::PdfThumbCache()
{
    m_images.setMaxCost(kMaxBytes);
}

PdfThumbCache *PdfThumbCache::shared()
{
    auto &slot = appScopedSlot<std::unique_ptr<PdfThumbCache>>();
    if (!slot)
        slot.reset(new PdfThumbCache);
    return slot.get();
}

QString PdfThumbCache::keyOf(const QString &guid, int page, const QSize &size)
{
    // The size is part of the key, so the 160 x 160 and 90 x 110 pictures of one page are separate
    // entries.
    return QStringLiteral("%1/%2/%3x%4").arg(guid).arg(page).arg(size.width()).arg(size.height());
}

QImage PdfThumbCache::thumb(const QString &guid, int page, const QSize &size) const
{
    // The cache owns this object and may delete it on a later insert, so callers receive a QImage
    // of their own.
    const QImage *image = m_images.object(keyOf(guid, page, size));
    return image ? *image : QImage();
}

void PdfThumbCache::store(const QString &guid, int page, const QSize &size, const QImage &image)
{
    if (image.isNull())
        return;
    // The cache takes ownership of the copy. At four bytes a pixel a 160 x 160 picture costs
    // 102,400, so about 163 fit.
    m_images.insert(keyOf(guid, page, size), new QImage(image), qMax<qsizetype>(1, image.sizeInBytes()));
}

void PdfThumbCache::touchCacheWithGUID(const QString &guid)
{
    m_inUse.insert(guid);
}

void PdfThumbCache::removeAllObjects()
{
    m_images.clear();
    m_inUse.clear();
}
