#include "platform/Dispatch.h"

#include "platform/SignalStack.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <cmath>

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
    const int ms = int(std::lround(std::max(0.0, seconds) * 1000.0));
    QTimer::singleShot(ms, context, std::move(task));
}

} // namespace Dispatch
