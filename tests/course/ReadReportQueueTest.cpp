/*
 * Checks the queue of read reports that could not be delivered: when a pair of course and node
 * enters it, when it leaves, and where it is stored. The helpers view the same reports from three
 * sides: the live manager's list, the file in a user's folder, and the requests the test service
 * received. Failures are produced by a fault on the report path, and lifting it lets later sends
 * succeed. The last test adds the login, logout and reconnection events that trigger sending by
 * themselves.
 */
#include "CourseFixture.h"

#include "DevServer.h"
#include "core/model/ObjectArchiver.h"
#include "course/data/CourseStartup.h"
#include "course/data/CourseWareManager.h"
#include "course/data/records/ChapterReadModel.h"
#include "platform/ReachabilityMonitor.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class ReadReports : public CourseTest
{
protected:
    const QString kRead = QStringLiteral("chapter/node/read");

    // Sends one report and blocks until it is answered, so callers can look at the queue at once.
    // Success and failure are counted in the returned outcome.
    std::shared_ptr<RequestOutcome> report(const QVariant &courseId, const QString &nodeId)
    {
        auto result = outcome();
        CourseWareManager::shareCourseWareManager()->markReadCourseId(courseId, nodeId, result->onSucc(),
                                                                      result->onError());
        EXPECT_TRUE(wait(result));
        return result;
    }

    QStringList queuedNodes() const
    {
        QStringList nodes;
        const auto current = CourseWareManager::shareCourseWareManager();
        for (const auto &entry : current->toSendCourseWares)
            nodes.append(entry->nodeId);
        return nodes;
    }

    // The queue as stored in a user's folder.
    QStringList storedNodes(const UserModel::Ptr &user) const
    {
        QStringList nodes;
        // Loads a separate copy from disk, so it shows what was written even when the live list
        // differs or its manager is gone.
        const auto stored = CourseWareManager::loadFromFile(user->userResPath(CourseWareManager::kFileName));
        for (const auto &entry : stored->toSendCourseWares)
            nodes.append(entry->nodeId);
        return nodes;
    }

    // Node ids of the reports the service received, in order.
    QStringList sentNodes() const
    {
        QStringList nodes;
        for (const DevServer::Received &request : testServer().received()) {
            if (request.path == kRead)
                nodes.append(QUrlQuery(request.query).queryItemValue(QStringLiteral("node_id")));
        }
        return nodes;
    }

    // Appends straight to the live list without a request; the file stays as it was until
    // writeToFile is called.
    void queue(const QStringList &nodes)
    {
        for (const QString &node : nodes) {
            auto entry = ToSendCourseWare::create();
            entry->courseId = qint64(101);
            entry->nodeId = node;
            CourseWareManager::shareCourseWareManager()->toSendCourseWares.append(entry);
        }
    }
};

} // namespace

TEST_F(ReadReports, FailuresQueueThePairOnceAndASuccessDeliversIt)
{
    const UserModel::Ptr li = loginLi();
    const QString file = li->userResPath(CourseWareManager::kFileName);
    data().setFault(kRead, CourseDevData::FaultKind::ServerError);
    EXPECT_EQ(report(qint64(101), "10102")->errors, 1);
    // The same course as a double, and below as text with a node id that has a leading zero: ids
    // are compared by value, and the queue keeps the first spelling.
    EXPECT_EQ(report(101.0, "10102")->errors, 1);
    EXPECT_EQ(report(QStringLiteral("101"), "010102")->errors, 1) << "the same pair written otherwise";
    EXPECT_EQ(queuedNodes(), QStringList{"10102"});
    EXPECT_EQ(storedNodes(li), QStringList{"10102"}) << "written before the caller hears of it";
    // Neither id converts to a number; compared as failed conversions, both would be 0 and the
    // second would be lost.
    EXPECT_EQ(report(qint64(101), "n-a")->errors, 1);
    EXPECT_EQ(report(qint64(101), "n-b")->errors, 1);
    EXPECT_EQ(queuedNodes(), (QStringList{"10102", "n-a", "n-b"})) << "ids that are not numbers never collide";

    data().clearFaults();
    const auto delivered = report(qint64(101), "10102");
    ASSERT_EQ(delivered->successes, 1);
    EXPECT_EQ(delivered->answer.as<ChapterReadModel>()->pass_state, 1u);
    EXPECT_EQ(queuedNodes(), (QStringList{"n-a", "n-b"}));
    EXPECT_EQ(storedNodes(li), (QStringList{"n-a", "n-b"}));
    EXPECT_EQ(lastQuery(kRead).queryItemValue("course_id"), QStringLiteral("101"));

    // A pair that was never queued leaves the file alone.
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_EQ(report(qint64(101), "10101")->successes, 1);
    // The file was deleted just before, so its absence proves that no write took place.
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(ReadReports, ResendingSendsTheOldestEntriesAndTheyLeaveOnDelivery)
{
    loginLi();
    queue({"10101", "10102", "10103", "10104", "10105"});
    auto queueOwner = CourseWareManager::shareCourseWareManager();
    queueOwner->toSendCourseWares.first()->passLevel = 3;
    queueOwner->toSendCourseWares.first()->passType = 1;
    queueOwner->writeToFile();
    const auto reread = CourseWareManager::loadFromFile(queueOwner->filePath());
    EXPECT_EQ(reread->toSendCourseWares.first()->passLevel, 3u) << "screens' values are kept";
    EXPECT_EQ(reread->toSendCourseWares.first()->passType, 1);

    server().clearReceived();
    queueOwner->resendReadCoursewares(0);
    queueOwner->resendReadCoursewares(2);
    // Five queued minus the two delivered; an entry leaves when its answer arrives, so the test
    // has to wait.
    ASSERT_TRUE(waitUntil([&] { return queueOwner->toSendCourseWares.size() == 3; }));
    // Sent side by side on two connections, they may arrive in either order.
    QStringList sent = sentNodes();
    sent.sort();
    EXPECT_EQ(sent, (QStringList{"10101", "10102"})) << "the two oldest, and nothing for a count of 0";
    EXPECT_FALSE(lastQuery(kRead).hasQueryItem("pass_level")) << "only the pair is sent";

    queueOwner->resendReadCoursewares(10);
    ASSERT_TRUE(waitUntil([&] { return queueOwner->toSendCourseWares.isEmpty(); }));
    EXPECT_EQ(sentNodes().size(), 5);
    EXPECT_EQ(data().readNodes.value(10001).size(), 5);
}

TEST_F(ReadReports, TheQueueBelongsToItsUserAndIsDeliveredAfterLoginAndReconnection)
{
    // Installed before the first login so that login, logout and network changes reach the queue.
    installCourseHooks();
    const UserModel::Ptr li = loginLi();
    data().setFault(kRead, CourseDevData::FaultKind::ServerError);
    report(qint64(101), "10103");
    logout(li);
    EXPECT_FALSE(CourseWareManager::existingManager());
    EXPECT_EQ(storedNodes(li), QStringList{"10103"}) << "saved into the leaving user's folder";

    const UserModel::Ptr wang = loginWang();
    EXPECT_TRUE(queuedNodes().isEmpty()) << "the next user starts from their own folder";
    report(qint64(102), "10201");
    EXPECT_EQ(queuedNodes(), QStringList{"10201"});
    // Wang leaves with 10201 still queued; the last check of the test reads it from their file.
    logout(wang);

    // Back again: li's report goes out once they are logged in.
    data().clearFaults();
    loginLi();
    ASSERT_TRUE(waitUntil([&] { return data().readNodes.value(10001).contains("10103"); }));
    // The service records the node before the app handles the answer, so the queue may empty a
    // moment later.
    ASSERT_TRUE(waitUntil([&] { return queuedNodes().isEmpty(); }));
    EXPECT_TRUE(storedNodes(li).isEmpty());

    // A report that failed while the network was away goes out when it comes back.
    data().setFault(kRead, CourseDevData::FaultKind::ServerError);
    report(qint64(101), "10104");
    data().clearFaults();
    // Goes down first, so that the following status is a change to reachable. The fault is already
    // lifted, yet the report stays queued until then.
    ReachabilityMonitor::sharedMonitor()->setStatus(ReachabilityMonitor::Status::NotReachable);
    EXPECT_EQ(queuedNodes(), QStringList{"10104"});
    ReachabilityMonitor::sharedMonitor()->setStatus(ReachabilityMonitor::Status::ReachableViaWiFi);
    ASSERT_TRUE(waitUntil([&] { return queuedNodes().isEmpty(); }));
    EXPECT_TRUE(data().readNodes.value(10001).contains("10104"));
    EXPECT_TRUE(storedNodes(wang) == QStringList{"10201"}) << "the other user's queue waits for them";
}
