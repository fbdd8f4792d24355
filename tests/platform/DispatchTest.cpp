#include "common/TestSupport.h"

#include "platform/Dispatch.h"
#include "platform/ReachabilityMonitor.h"

#include <QSignalSpy>
#include <QThread>

#include <atomic>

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
