/*
 * Checks four small helpers: byte counts written as megabytes and gigabytes, class names read from
 * Qt meta-objects, the error raised for an operation without a body, and work passed between a
 * background thread and the main one. The cases share no state. The threading case takes the
 * application object's thread as the main thread and keeps its results in atomics, because two
 * threads touch them.
 */
#include "TestReceiver.h"
#include "common/TestSupport.h"

#include "toolkit/foundation/KvAsync.h"
#include "toolkit/foundation/NotImplemented.h"
#include "toolkit/foundation/NumberFileSize.h"
#include "toolkit/foundation/ObjectClassName.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>

TEST(NumberFileSize, MegabytesAndGigabytes)
{
    EXPECT_EQ(NumberFileSize::B2M(0), QStringLiteral("0.0"));
    EXPECT_EQ(NumberFileSize::B2M(52428800), QStringLiteral("50.0"));
    // 52428800 is 50 * 1048576, so a quarter of it is 12.5; a float holds both values exactly.
    EXPECT_EQ(NumberFileSize::B2M(double(float(52428800) * 0.25f)), QStringLiteral("12.5"));
    EXPECT_EQ(NumberFileSize::B2M(1048576 * 1.25), QStringLiteral("1.2")); // an exact tie rounds to even
    EXPECT_EQ(NumberFileSize::B2G(0), QStringLiteral("0.00"));
    EXPECT_EQ(NumberFileSize::B2G(1342177280), QStringLiteral("1.25"));
    // Sizes past 32 bits stay exact.
    EXPECT_EQ(NumberFileSize::B2G(5497558138880LL), QStringLiteral("5120.00"));
}

TEST(ObjectClassName, NamesTheDynamicClassOfObjectsAndGadgets)
{
    QTimer timer;
    // The pointer's static type is QObject, so "QTimer" can only come from the object itself; the
    // template form has just the type to go by.
    const QObject *object = &timer;
    EXPECT_EQ(ObjectClassName::className(object), QStringLiteral("QTimer"));
    EXPECT_EQ(ObjectClassName::className<QObject>(), QStringLiteral("QObject"));
    EXPECT_EQ(ObjectClassName::className(static_cast<const QObject *>(nullptr)), QString());

    const ModelPtr model = TestReceiver::create();
    EXPECT_EQ(ObjectClassName::className(*model), QStringLiteral("TestReceiver"));
    EXPECT_EQ(ObjectClassName::className(model.get()), QStringLiteral("TestReceiver"));
    EXPECT_EQ(ObjectClassName::className<TestReceiver>(), QStringLiteral("TestReceiver"));
}

TEST(NotImplemented, RaisesAnErrorNamedAfterTheOperation)
{
    try {
        raiseMethodNotImplement("TreeScreen::loadData");
        FAIL() << "nothing raised";
    } catch (const MethodNotImplemented &error) {
        EXPECT_EQ(QString::fromUtf8(error.what()), QStringLiteral("[ TreeScreen::loadData]:未实现的方法"));
    }
}

TEST(KvAsync, BackgroundWorkThenCompletionOnTheMainThread)
{
    QThread *const mainThread = QCoreApplication::instance()->thread();
    std::atomic<QThread *> taskThread = nullptr;
    std::atomic<QThread *> completionThread = nullptr;

    KvAsync::background(
        [&] {
            taskThread = QThread::currentThread();
        },
        [&] { completionThread = QThread::currentThread(); });
    // Waiting for the completion is enough: it follows the task, so taskThread is set by then.
    ASSERT_TRUE(waitUntil([&] { return completionThread.load() != nullptr; }));
    EXPECT_NE(taskThread.load(), mainThread);
    EXPECT_EQ(completionThread.load(), mainThread);

    // main: from a worker waits until the main thread has run the task.
    std::atomic<bool> ranOnMain = false;
    std::atomic<bool> seenByWorker = false;
    std::atomic<bool> workerResumed = false;
    KvAsync::background([&] {
        KvAsync::main([&] { ranOnMain = QThread::currentThread() == mainThread; });
        seenByWorker = ranOnMain.load();
        // Set last, so once it is true the worker has finished with the locals captured by
        // reference.
        workerResumed = true;
    });
    ASSERT_TRUE(waitUntil([&] { return workerResumed.load(); }));
    EXPECT_TRUE(seenByWorker.load());

    // On the main thread it runs at once.
    bool immediate = false;
    // A plain bool will do, as no other thread is involved; a queued call would leave it false at
    // the check.
    KvAsync::main([&] { immediate = true; });
    EXPECT_TRUE(immediate);
}
