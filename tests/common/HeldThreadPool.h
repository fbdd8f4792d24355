#pragma once

#include <QSemaphore>
#include <QThreadPool>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Runs work on this thread while every thread of the global pool is held, and tells whether it
// finished without them: work that hands a piece to the pool and waits for it cannot finish
// until the pool is let go, which only a time-out does here. Qt's raster engine shares large
// blends out to that pool, so this shows a paint that would wait for other threads.
class HeldThreadPool
{
public:
    template<class Work>
    static bool finishesAlone(Work &&work, std::chrono::seconds timeout = std::chrono::seconds(10))
    {
        QThreadPool *pool = QThreadPool::globalInstance();
        pool->waitForDone();
        const int keptMaximum = pool->maxThreadCount();
        constexpr int kHeld = 2;
        pool->setMaxThreadCount(kHeld);
        QSemaphore started;
        QSemaphore release;
        for (int i = 0; i < kHeld; ++i) {
            pool->start([&] {
                started.release();
                release.acquire();
            });
        }
        started.acquire(kHeld);

        std::mutex lock;
        std::condition_variable done;
        bool finished = false;
        bool timedOut = false;
        std::thread watchdog([&] {
            std::unique_lock<std::mutex> held(lock);
            if (!done.wait_for(held, timeout, [&] { return finished; })) {
                timedOut = true;
                release.release(kHeld);
            }
        });
        work();
        {
            std::lock_guard<std::mutex> held(lock);
            finished = true;
        }
        done.notify_all();
        watchdog.join();
        if (!timedOut)
            release.release(kHeld);
        pool->waitForDone();
        pool->setMaxThreadCount(keptMaximum);
        return !timedOut;
    }
};
