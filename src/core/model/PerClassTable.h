#pragma once

#include <QMetaObject>
#include <QReadWriteLock>

#include <memory>
#include <unordered_map>

// What is worked out once per model class and kept for the process's life.
// Answers are mapped on pool threads and cached ones on the main thread, so two threads may
// meet a class for the first time together. Each entry lives in its own allocation that never
// moves and is never replaced: a reference handed out stays valid for good.
template<class T>
class PerClassTable final
{
public:
    // The entry of `meta`, made by `make()` the first time the class is asked for.
    template<class Make>
    const T &of(const QMetaObject *meta, Make &&make)
    {
        {
            QReadLocker read(&m_lock);
            const auto it = m_entries.find(meta);
            if (it != m_entries.end())
                return *it->second;
        }
        auto made = std::make_unique<const T>(make());
        QWriteLocker write(&m_lock);
        // Another thread may have made the entry meanwhile; the first one stays.
        return *m_entries.try_emplace(meta, std::move(made)).first->second;
    }

private:
    QReadWriteLock m_lock;
    std::unordered_map<const QMetaObject *, std::unique_ptr<const T>> m_entries;
};
