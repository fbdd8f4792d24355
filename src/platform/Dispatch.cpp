/*
 * Hands tasks to the main thread, the pool or a timer by way of Qt's queued calls. The main thread
 * is taken to be the one the application object belongs to, so that object must exist before work
 * can be queued there. Empty tasks are dropped throughout.
 */
#include "platform/Dispatch.h"

#include "platform/SignalStack.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <cmath>
#include <memory>
#include <utility>

namespace Dispatch {

bool isMainThread()
{
    auto *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

void runOnMain(const std::function<void()> &task)
{
    if (!task)
        return;
    // A blocking queued call made on the main thread would wait for itself forever. Without an
    // application object there is no loop to hand the task to, so it runs on the caller's thread.
    if (isMainThread() || !QCoreApplication::instance()) {
        task();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), task, Qt::BlockingQueuedConnection);
}

void postToMain(std::function<void()> task)
{
    if (!task || !QCoreApplication::instance())
        return;
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(task), Qt::QueuedConnection);
}

void runInBackground(std::function<void()> task)
{
    if (!task)
        return;
    QThreadPool::globalInstance()->start([task = std::move(task)] {
        // A crash on a pool thread, a stack overflow too, must still be recorded.
        SignalStack::ensureForCurrentThread();
        task();
    });
}

void after(double seconds, const QObject *context, std::function<void()> task)
{
    if (!task || !context)
        return;
    // A negative delay counts as zero; a frame of 1/60 second is 16.67 ms and rounds to 17.
    const int ms = int(std::lround(std::max(0.0, seconds) * 1000.0));
    QTimer::singleShot(ms, context, std::move(task));
}

void whenIdle(const QObject *context, std::function<void()> task, double latestSeconds)
{
    auto *app = QCoreApplication::instance();
    if (!task || !context || !app)
        return;
    // Whichever comes first runs the task; the other then finds nothing to run.
    struct Pending
    {
        std::function<void()> task;
        QMetaObject::Connection idle;
    };
    // The idle signal and the timer each hold a copy of the callback, so the task and the
    // connection sit in one shared state.
    auto pending = std::make_shared<Pending>();
    pending->task = std::move(task);
    auto runOnce = [pending] {
        QObject::disconnect(pending->idle);
        // The task is taken out before it runs, so one that turns the event loop itself is not
        // started a second time by the timer.
        if (const std::function<void()> task = std::exchange(pending->task, nullptr))
            task();
    };
    pending->idle = QObject::connect(QAbstractEventDispatcher::instance(app->thread()),
                                     &QAbstractEventDispatcher::aboutToBlock, context, runOnce);
    after(latestSeconds, context, runOnce);
}

} // namespace Dispatch
