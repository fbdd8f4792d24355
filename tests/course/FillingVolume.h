#pragma once

#include "platform/StorageVolume.h"

#include <QFileDevice>

#include <atomic>
#include <limits>

// A volume with so much room left: writes past it are cut short, as a full disk cuts them.
// It stands in for the real volume while it lives. The writers run on other threads.
class FillingVolume final : public StorageVolume
{
public:
    explicit FillingVolume(qint64 room = std::numeric_limits<qint64>::max() / 2) : m_room(room)
    {
        StorageVolume::setCurrent(this);
    }
    ~FillingVolume() override { StorageVolume::setCurrent(nullptr); }

    void setRoom(qint64 room) { m_room = room; }

    qint64 bytesAvailable(const QString &) const override
    {
        ++m_asked;
        return m_room;
    }
    // How often the free space was asked for.
    int asked() const { return m_asked; }

    qint64 write(QFileDevice &file, const char *data, qint64 size) override
    {
        const qint64 allowed = qBound<qint64>(0, m_room.load(), size);
        if (allowed == 0)
            return size == 0 ? 0 : -1;
        const qint64 written = file.write(data, allowed);
        if (written > 0)
            m_room -= written;
        return written;
    }

private:
    std::atomic<qint64> m_room;
    mutable std::atomic<int> m_asked = 0;
};
