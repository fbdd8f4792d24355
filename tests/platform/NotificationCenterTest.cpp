/*
 * Checks how posted notices reach their observers: in registration order, filtered by name and
 * optionally by sender, while the list of observers changes, and from another thread. Callbacks
 * write to a local record, which is compared after the post.
 */
#include "common/TestSupport.h"

#include "platform/NotificationCenter.h"

#include <QThread>

#include <gtest/gtest.h>

TEST(NotificationCenter, DeliversInRegistrationOrderToMatchingObservers)
{
    NotificationCenter center;
    QStringList calls;
    QObject a;
    QObject b;
    int senderTag = 0;
    center.observe(&a, "n", [&](const Notification &n) { calls << "a:" + n.userInfo.value("k").toString(); });
    center.observe(&b, "n", [&](const Notification &) { calls << "b"; });
    // The last argument limits this callback to notices posted with that sender. The callbacks
    // without one hear "n" from both posts.
    center.observe(&b, "n", [&](const Notification &) { calls << "b-filtered"; }, &senderTag);
    center.observe(&b, "other", [&](const Notification &) { calls << "other"; });
    center.post("n", nullptr, {{"k", "v"}});
    EXPECT_EQ(calls, (QStringList{"a:v", "b"}));
    calls.clear();
    center.post("n", &senderTag);
    EXPECT_EQ(calls, (QStringList{"a:", "b", "b-filtered"}));
}

TEST(NotificationCenter, ObserversMayLeaveOrJoinWhileANoticeIsDelivered)
{
    NotificationCenter center;
    QStringList calls;
    auto second = std::make_unique<QObject>();
    QObject first;
    QObject third;
    center.observe(&first, "n", [&](const Notification &) {
        calls << "first";
        center.removeObserver(&third);
        // Destroying an observer in mid-delivery has to count as removing it: "second" was next in
        // line.
        second.reset();
        center.observe(&first, "n", [&](const Notification &) { calls << "late"; });
    });
    center.observe(second.get(), "n", [&](const Notification &) { calls << "second"; });
    center.observe(&third, "n", [&](const Notification &) { calls << "third"; });
    center.post("n");
    EXPECT_EQ(calls, QStringList{"first"});
    calls.clear();
    // Drops both callbacks of `first`, the original and "late". The count of 0 below shows that
    // the destroyed `second` is not counted either.
    center.removeObserver(&first, "n");
    center.post("n");
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(center.observerCount("n"), 0);
}

TEST(NotificationCenter, NoticesFromOtherThreadsArriveOnTheMainThread)
{
    NotificationCenter center;
    QObject receiver;
    QThread *deliveredOn = nullptr;
    center.observe(&receiver, "n", [&](const Notification &) { deliveredOn = QThread::currentThread(); });
    std::unique_ptr<QThread> worker(QThread::create([&] { center.post("n"); }));
    worker->start();
    // This thread has to run the callback, so the test waits for it here before it blocks in
    // worker->wait().
    ASSERT_TRUE(waitUntil([&] { return deliveredOn != nullptr; }));
    worker->wait();
    EXPECT_EQ(deliveredOn, QThread::currentThread());
}
