#pragma once

#include <QByteArray>
#include <QUrl>

#include <memory>
#include <mutex>
#include <optional>

class NetworkDiskStore;

// The downloaded bytes of pictures on disk, safe to use from any thread: fetched pictures are
// written on pool threads while the main thread looks others up, one thing at a time reaching
// the store. A clear ends the fetches begun before it: a picture that arrives after the user
// cleared the cache is not written back into it.
class PictureDiskCache
{
public:
    explicit PictureDiskCache(std::unique_ptr<NetworkDiskStore> store);
    ~PictureDiskCache();
    PictureDiskCache(const PictureDiskCache &) = delete;
    PictureDiskCache &operator=(const PictureDiskCache &) = delete;

    std::optional<QByteArray> data(const QUrl &url);
    // What a fetch notes as it starts, to hand to store() when its bytes arrive.
    quint64 generation() const;
    // Kept unless the cache was cleared since `generation` was noted.
    void store(const QUrl &url, const QByteArray &bytes, quint64 generation);
    void clear();

private:
    mutable std::mutex m_lock;
    std::unique_ptr<NetworkDiskStore> m_store;
    quint64 m_generation = 0;
};
