#include "common/TestSupport.h"

#include "platform/Dispatch.h"
#include "platform/ReachabilityMonitor.h"

#include <QEventLoop>
#include <QSignalSpy>
#include <QStringList>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

#include <gtest/gtest.h>

TEST(Dispatch, RunOnMainWaitsForTheMainThreadFromAWorker)
{
    std::atomic<bool> ranOnMain{false};
    std::atomic<bool> workerDone{false};
    QThread *main = QThread::currentThread();
    Dispatch::runInBackground([&] {
        Dispatch::runOnMain([&] { ranOnMain = QThread::currentThread() == main; });
        // runOnMain returned, so the task has already run.
        workerDone = ranOnMain.load();
    });
    ASSERT_TRUE(waitUntil([&] { return workerDone.load(); }));
}

TEST(Dispatch, DelayedCallsAreDroppedWithTheirContext)
{
    int calls = 0;
    auto context = std::make_unique<QObject>();
    QObject keeper;
    Dispatch::after(0.01, context.get(), [&] { calls += 10; });
    Dispatch::after(0.01, &keeper, [&] { calls += 1; });
    context.reset();
    ASSERT_TRUE(waitUntil([&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
}

// Work left for when the loop is idle runs after everything already waiting, the work that
// work posted included, and as soon as the loop would wait: long before its latest time.
TEST(Dispatch, IdleWorkRunsOnceTheLoopHasDoneAllItHadAndWouldWait)
{
    QStringList order;
    QObject context;
    QEventLoop loop;
    Dispatch::postToMain([&] {
        order << QStringLiteral("posted");
        Dispatch::postToMain([&] { order << QStringLiteral("posted by what was posted"); });
    });
    Dispatch::whenIdle(&context, [&] {
        order << QStringLiteral("idle");
        loop.quit();
    }, 60.0);
    QTimer::singleShot(10000, &loop, [&] {
        order << QStringLiteral("gave up");
        loop.quit();
    });
    loop.exec();
    EXPECT_EQ(order, QStringList({QStringLiteral("posted"), QStringLiteral("posted by what was posted"),
                                  QStringLiteral("idle")}));
}

// A loop that is never idle (one that spins until something holds) still gets the work at
// its latest time, once however many chances come after, and never once its context is gone.
TEST(Dispatch, IdleWorkComesAtItsLatestOnceAndNotWithoutItsContext)
{
    int kept = 0;
    int dropped = 0;
    QObject keeper;
    auto context = std::make_unique<QObject>();
    Dispatch::whenIdle(&keeper, [&] { ++kept; }, 0.01);
    Dispatch::whenIdle(context.get(), [&] { ++dropped; }, 0.01);
    context.reset();
    ASSERT_TRUE(waitUntil([&] { return kept > 0; }));
    QEventLoop loop;
    QTimer::singleShot(30, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
}

TEST(Reachability, ReportsChangesOnly)
{
    ReachabilityMonitor monitor;
    QSignalSpy spy(&monitor, &ReachabilityMonitor::statusChanged);
    monitor.setStatus(ReachabilityMonitor::Status::ReachableViaWiFi);
    monitor.setStatus(ReachabilityMonitor::Status::ReachableViaWiFi);
    monitor.setStatus(ReachabilityMonitor::Status::ReachableViaWWAN);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_TRUE(monitor.isReachable());
    monitor.setStatus(ReachabilityMonitor::Status::NotReachable);
    EXPECT_FALSE(monitor.isReachable());
}
