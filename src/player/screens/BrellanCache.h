#pragma once

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QSizeF>

class BrellanViewDataSource;

// The page pictures of the page-curl view at its page size, rendered once and kept for the
// pages around the current one. The pictures may be rendered ahead on worker threads; every
// access to the dictionary holds its lock.
class BrellanCache final
{
public:
    explicit BrellanCache(const QSizeF &pageSize);
    ~BrellanCache();
    BrellanCache(const BrellanCache &) = delete;
    BrellanCache &operator=(const BrellanCache &) = delete;

    QSizeF pageSize() const { return m_pageSize; }
    // A new size empties the cache.
    void setPageSize(const QSizeF &size);
    // Not owned. Waits for the renders ahead before it lets go of the old one.
    void setDataSource(BrellanViewDataSource *dataSource);
    BrellanViewDataSource *dataSource() const { return m_dataSource; }

    QImage imageForPageIndex(unsigned index) const;
    QImage cachedImageForPageIndex(unsigned index);
    void precacheImageForPageIndex(unsigned index);
    // Forgets every page further from `index` than the mode keeps.
    void minimizeToPageIndex(unsigned index, int mode);
    void flush();
    void waitForPrecaching();

    QList<unsigned> cachedIndexes() const;

private:
    QSizeF m_pageSize;
    BrellanViewDataSource *m_dataSource = nullptr;
    mutable QMutex m_lock;
    QHash<unsigned, QImage> m_images;
    // Bumped by every flush, so that a render begun before it is not kept after it.
    quint64 m_generation = 0;
    QList<QFuture<void>> m_precaching;
};
