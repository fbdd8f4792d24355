/*
 * Paints pages into page-sized images through the data source and keeps them by page index. A
 * lookup that misses paints outside the lock and then stores the result, so the lock covers only
 * the dictionary and the flush counter. Renders ahead take the same path on pool threads, which is
 * why the destructor and a change of data source first wait for them.
 */
#include "player/screens/BrellanCache.h"

#include "player/data/BrellanPages.h"
#include "player/screens/BrellanViewDataSource.h"

#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

BrellanCache::BrellanCache(const QSizeF &pageSize)
    : m_pageSize(pageSize)
{
}

BrellanCache::~BrellanCache()
{
    waitForPrecaching();
}

void BrellanCache::setPageSize(const QSizeF &size)
{
    m_pageSize = size;
    flush();
}

void BrellanCache::setDataSource(BrellanViewDataSource *dataSource)
{
    waitForPrecaching();
    m_dataSource = dataSource;
    flush();
}

void BrellanCache::waitForPrecaching()
{
    for (QFuture<void> &future : m_precaching)
        future.waitForFinished();
    m_precaching.clear();
}

QImage BrellanCache::imageForPageIndex(unsigned index) const
{
    const QSize size = m_pageSize.toSize();
    if (size.isEmpty() || !m_dataSource)
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QRectF clip(0, 0, size.width(), size.height());
    painter.setClipRect(clip);
    m_dataSource->renderPageAtIndex(index, painter, clip);
    return image;
}

QImage BrellanCache::cachedImageForPageIndex(unsigned index)
{
    quint64 generation = 0;
    {
        QMutexLocker locker(&m_lock);
        const auto it = m_images.constFind(index);
        if (it != m_images.constEnd())
            return *it;
        generation = m_generation;
    }
    const QImage image = imageForPageIndex(index);
    if (image.isNull())
        return image;
    QMutexLocker locker(&m_lock);
    // A flush during the render moved the counter, say from 4 to 5: the picture still goes to the
    // caller but is not stored.
    if (generation == m_generation)
        m_images.insert(index, image);
    return image;
}

void BrellanCache::precacheImageForPageIndex(unsigned index)
{
    // Drops the finished futures, so the list does not grow with every page turned.
    m_precaching.removeIf([](const QFuture<void> &future) { return future.isFinished(); });
    m_precaching.append(QtConcurrent::run([this, index] { cachedImageForPageIndex(index); }));
}

void BrellanCache::minimizeToPageIndex(unsigned index, int mode)
{
    const unsigned radius = BrellanPages::cacheRadius(mode);
    QMutexLocker locker(&m_lock);
    for (auto it = m_images.begin(); it != m_images.end();) {
        const unsigned key = it.key();
        // Subtracts the smaller from the larger, as unsigned values would wrap: key 3 and index 5
        // give 2.
        const unsigned distance = key > index ? key - index : index - key;
        if (distance > radius)
            it = m_images.erase(it);
        else
            ++it;
    }
}

void BrellanCache::flush()
{
    QMutexLocker locker(&m_lock);
    m_images.clear();
    ++m_generation;
}

QList<unsigned> BrellanCache::cachedIndexes() const
{
    QMutexLocker locker(&m_lock);
    QList<unsigned> keys = m_images.keys();
    std::sort(keys.begin(), keys.end());
    return keys;
}
