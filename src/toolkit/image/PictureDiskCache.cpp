/*
 * Puts one mutex around the store and the clear counter, so comparing a generation and writing the
 * bytes form a single step that no clear can split.
 */
#include "toolkit/image/PictureDiskCache.h"

#include "platform/net/NetworkEngine.h"

PictureDiskCache::PictureDiskCache(std::unique_ptr<NetworkDiskStore> store)
    : m_store(std::move(store))
{
}

PictureDiskCache::~PictureDiskCache() = default;

std::optional<QByteArray> PictureDiskCache::data(const QUrl &url)
{
    const std::lock_guard<std::mutex> locked(m_lock);
    return m_store->data(url);
}

quint64 PictureDiskCache::generation() const
{
    const std::lock_guard<std::mutex> locked(m_lock);
    return m_generation;
}

void PictureDiskCache::store(const QUrl &url, const QByteArray &bytes, quint64 generation)
{
    const std::lock_guard<std::mutex> locked(m_lock);
    // A fetch that noted 0 before a clear finds 1 here, and its bytes are dropped.
    if (generation == m_generation)
        m_store->store(url, bytes);
}

void PictureDiskCache::clear()
{
    const std::lock_guard<std::mutex> locked(m_lock);
    ++m_generation;
    m_store->clear();
}
