/*
 * Drives a DownloadSession against the test server's PackageStore, whose switches make it fail,
 * drop, slow down or ignore Range. Each test gets a fresh session over a temporary folder and a
 * 204,800-byte file on the server. run() starts a transfer, waits for didComplete and hands back
 * an Ending; partial() makes resume data for a later transfer to start from. The store's served
 * list shows what was really asked for, so it is cleared before a transfer whose requests are
 * checked.
 */
#include "CourseFixture.h"
#include "FillingVolume.h"

#include "DevServer.h"
#include "endpoints/PackageStore.h"
#include "platform/net/DownloadResumeData.h"
#include "platform/net/DownloadSession.h"
#include "platform/net/DownloadTransfer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

// What one transfer ended with.
struct Ending
{
    bool done = false;
    // Starts as a failure, so a transfer that never completes cannot pass a check for error 0.
    int error = 1;
    QByteArray resumeData;
    QByteArray file;
};

// A file that cannot be opened gives empty bytes, so a comparison with the served content fails
// instead of stopping the test.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The session's answers to a server that does not play along, and to bad resume data: it
// never reports a broken file as finished and never restarts from 0 while usable bytes are
// on disk.
class DownloadSessionTest : public CourseTest
{
protected:
    void SetUp() override
    {
        CourseTest::SetUp();
        store().switches = {};
        store().clearServed();
        QByteArray bytes(200 * 1024, Qt::Uninitialized);
        // i * 7 alone repeats after 256 bytes; the second term tells the blocks apart. Byte 0 is 0
        // and byte 256 is 1, so a part joined 256 bytes off shows up in a comparison.
        for (qsizetype i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 7 + (i >> 8));
        m_bytes = bytes;
        store().addFile(QStringLiteral("session.bin"), m_bytes);
        m_session = std::make_unique<DownloadSession>(m_parts.path());
    }
    void TearDown() override
    {
        // The session goes before the base class's teardown and before m_parts, whose folder it
        // keeps its partial files in.
        m_session.reset();
        store().switches = {};
        CourseTest::TearDown();
    }

    PackageStore &store() { return PackageStore::of(server()); }
    QUrl url() { return QUrl(store().urlOf(QStringLiteral("session.bin"))); }

    // Connects first and resumes last, so no signal is missed. One session serves several
    // transfers in a test, so both handlers compare the pointer and ignore the others.
    std::shared_ptr<Ending> run(DownloadTransfer *transfer)
    {
        // Shared, because the connections live as long as the session and may still be called
        // after this method has returned.
        auto ending = std::make_shared<Ending>();
        QObject::connect(m_session.get(), &DownloadSession::didFinishDownloading, m_session.get(),
                         [ending, transfer](DownloadTransfer *done, const QString &location) {
                             // Read while the signal is handled. The wait below ends at
                             // didComplete, so the caller finds the bytes here if the finish was
                             // reported before it.
                             if (done == transfer)
                                 ending->file = fileBytes(location);
                         });
        QObject::connect(m_session.get(), &DownloadSession::didComplete, m_session.get(),
                         [ending, transfer](DownloadTransfer *done, int error, const QByteArray &resume) {
                             if (done != transfer)
                                 return;
                             ending->done = true;
                             ending->error = error;
                             ending->resumeData = resume;
                         });
        transfer->resume();
        // A timeout is not reported here: done stays false and error keeps its 1.
        waitUntil([ending] { return ending->done; });
        return ending;
    }

    // Resume data for a partial file holding the first `bytes` bytes (or `content`).
    QByteArray partial(qint64 bytes, const QByteArray &tag, const QByteArray &content = {})
    {
        // The name is fixed, so a second call overwrites the partial file of the first; use one
        // result before asking for the next.
        const QString path = QDir(m_parts.path()).filePath(QStringLiteral("left.part"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The default argument is null and selects the head of the served file. An empty but
        // non-null content would give an empty partial file.
        file.write(content.isNull() ? m_bytes.left(bytes) : content);
        // Closed before the size is taken, so bytes still in the buffer are counted.
        file.close();
        DownloadResumeData data;
        data.localPath = path;
        data.url = url();
        data.bytesReceived = QFileInfo(path).size();
        data.entityTag = tag;
        return data.toPlist();
    }

    QTemporaryDir m_parts;
    QByteArray m_bytes;
    std::unique_ptr<DownloadSession> m_session;
};

TEST_F(DownloadSessionTest, ResumesWithRangeAndStartsOverWhereTheServerSaysSo)
{
    // Learn the validator from a whole answer.
    auto first = run(m_session->downloadTaskWithUrl(url()));
    ASSERT_EQ(first->error, 0);
    EXPECT_EQ(first->file, m_bytes);
    QByteArray tag;
    {
        auto transfer = m_session->downloadTaskWithUrl(url());
        // Connected before run(), since resume data is produced while the transfer goes on. A
        // later report replaces an earlier one, and the last one supplies the tag.
        auto seen = std::make_shared<QByteArray>();
        QObject::connect(m_session.get(), &DownloadSession::didProduceResumeData, m_session.get(),
                         [seen](DownloadTransfer *, const QByteArray &data) { *seen = data; });
        run(transfer);
        DownloadResumeData data;
        ASSERT_TRUE(DownloadResumeData::fromPlist(*seen, &data));
        tag = data.entityTag;
        ASSERT_FALSE(tag.isEmpty());
    }
    struct Case
    {
        const char *what;
        qint64 onDisk;
        QByteArray tag;
        bool ignoreRange;
        QByteArray content; // what the partial file holds, when not the file's head
        int expectedStatus;
        QByteArray expectedRange;
    };
    // The first case asks for the 154,800 bytes after the first 50,000 and gets them with 206. The
    // others end in a 200 with the whole file, which must replace the bytes on disk and not be
    // appended to them. In the last, 204,810 bytes on disk lie past the end of the file.
    const QList<Case> cases = {
        {"continues from the bytes on disk", 50000, tag, false, {}, 206, "bytes=50000-"},
        {"the server ignores Range: starts over", 50000, tag, true, {}, 200, "bytes=50000-"},
        {"the file changed: starts over", 50000, "\"old\"", false, {}, 200, "bytes=50000-"},
        {"more on disk than the file holds (416): starts over", m_bytes.size() + 10, tag, false,
         QByteArray(m_bytes.size() + 10, 'z'), 200, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        store().clearServed();
        store().switches.ignoreRange = c.ignoreRange;
        DownloadTransfer *transfer = m_session->downloadTaskWithResumeData(partial(c.onDisk, c.tag, c.content));
        ASSERT_TRUE(transfer);
        // The session lets go of a finished transfer: its path is read while it lives.
        const QString partPath = transfer->partPath();
        const auto ending = run(transfer);
        EXPECT_EQ(ending->error, 0);
        EXPECT_EQ(ending->file, m_bytes) << "the finished file is whole";
        ASSERT_FALSE(store().served().isEmpty());
        // Status is taken from the last answer and Range from the first request: after a 416 the
        // session asks again, and that second answer is the 200.
        EXPECT_EQ(store().served().last().status, c.expectedStatus);
        // An empty expectation means the range is not checked, not that none was sent.
        if (!c.expectedRange.isEmpty()) {
            EXPECT_EQ(store().served().first().range, c.expectedRange);
        }
        EXPECT_FALSE(QFile::exists(partPath));
    }
}

TEST_F(DownloadSessionTest, FailuresAreNeverFinishedFiles)
{
    struct Case
    {
        const char *what;
        int failStatus;
        qint64 dropAfter;
        qint64 room; // what the disk still holds, -1 for plenty
        // 0 also means that no readable resume data and no partial file may be left.
        qint64 keptBytes;
        int expectedError; // 0 for any failure
    };
    const QList<Case> cases = {
        {"server error", 500, -1, -1, 0, 0},
        {"HTML 404", 404, -1, -1, 0, 0},
        {"connection dropped mid-transfer", 0, 70000, -1, 70000, 0},
        // Said apart from other write failures, and what fitted stays for when there is room.
        {"the disk fills up mid-transfer", 0, -1, 70000, 70000, DownloadSession::kOutOfSpace},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Set in each round, so the 404 of one case does not carry over into the next.
        store().switches.failStatus = c.failStatus;
        store().switches.dropAfterBytes = c.dropAfter;
        // Becomes the current volume when it is constructed, so it is filled in just for the case
        // that limits the room.
        std::optional<FillingVolume> disk;
        if (c.room >= 0)
            disk.emplace(c.room);
        DownloadTransfer *transfer = m_session->downloadTaskWithUrl(url());
        const QString part = transfer->partPath();
        const auto ending = run(transfer);
        EXPECT_NE(ending->error, 0);
        if (c.expectedError != 0) {
            EXPECT_EQ(ending->error, c.expectedError);
        }
        EXPECT_TRUE(ending->file.isEmpty()) << "no finish for a failure";
        DownloadResumeData data;
        // Resume data has to parse exactly when bytes were kept.
        EXPECT_EQ(DownloadResumeData::fromPlist(ending->resumeData, &data), c.keptBytes > 0);
        if (c.keptBytes > 0) {
            EXPECT_EQ(data.localPath, part);
            EXPECT_EQ(QFileInfo(part).size(), c.keptBytes);
            // The next transfer takes it from there.
            store().switches = {};
            store().clearServed();
            // The room is used up by now. The remaining 134,800 bytes can be written once the real
            // volume is back.
            disk.reset();
            const auto rest = run(m_session->downloadTaskWithResumeData(ending->resumeData));
            EXPECT_EQ(rest->file, m_bytes);
            EXPECT_EQ(store().served().last().range, "bytes=" + QByteArray::number(c.keptBytes) + '-');
        } else {
            EXPECT_FALSE(QFile::exists(part));
        }
    }
}

TEST_F(DownloadSessionTest, BadResumeDataStartsFromZeroOrNotAtAll)
{
    // Data that cannot be read, or that names no partial file, gives no transfer at all.
    EXPECT_FALSE(m_session->downloadTaskWithResumeData(QByteArray()));
    EXPECT_FALSE(m_session->downloadTaskWithResumeData("not a property list"));
    DownloadResumeData noPath;
    noPath.url = url();
    EXPECT_FALSE(m_session->downloadTaskWithResumeData(noPath.toPlist())) << "no local path";
    // A partial file that is gone, or one outside the session's folder, means a start from 0.
    for (const QString &path : {QDir(m_parts.path()).filePath(QStringLiteral("gone.part")), QStringLiteral("/etc/passwd")}) {
        DownloadResumeData data;
        data.localPath = path;
        data.url = url();
        // A claim without usable bytes behind it: were it believed, the request would carry a
        // Range and the file would lack its first 1,000 bytes.
        data.bytesReceived = 1000;
        store().clearServed();
        DownloadTransfer *transfer = m_session->downloadTaskWithResumeData(data.toPlist());
        ASSERT_TRUE(transfer);
        // The path comes from the resume data, so writing to it unchecked would overwrite a file
        // the session does not own.
        EXPECT_NE(transfer->partPath(), QStringLiteral("/etc/passwd"));
        const auto ending = run(transfer);
        EXPECT_EQ(ending->file, m_bytes);
        EXPECT_TRUE(store().served().last().range.isEmpty());
    }
    // A cancel without resume data removes its partial file.
    store().switches.bytesPerSecond = 20000;
    DownloadTransfer *slow = m_session->downloadTaskWithUrl(url());
    const QString part = slow->partPath();
    slow->resume();
    // Without this wait the partial file might not exist yet, and its absence after the cancel
    // would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return QFileInfo(part).size() > 0; }));
    slow->cancel();
    ASSERT_TRUE(waitUntil([&] { return !QFile::exists(part); }));
}

// run() waits for its transfer to end, so this test connects its own handlers and starts all seven
// before it waits.
TEST_F(DownloadSessionTest, AtMostFiveTransfersRunAgainstOneHost)
{
    // Slow enough for the transfers to overlap: 200 KiB at 1 MiB a second is about 0.2 seconds.
    store().switches.bytesPerSecond = 1024 * 1024;
    QList<std::shared_ptr<Ending>> endings;
    for (int i = 0; i < 7; ++i) {
        DownloadTransfer *transfer = m_session->downloadTaskWithUrl(url());
        auto ending = std::make_shared<Ending>();
        QObject::connect(m_session.get(), &DownloadSession::didComplete, m_session.get(),
                         [ending, transfer](DownloadTransfer *done, int error, const QByteArray &) {
                             if (done == transfer) {
                                 ending->done = true;
                                 ending->error = error;
                             }
                         });
        transfer->resume();
        endings.append(ending);
    }
    int most = 0;
    ASSERT_TRUE(waitUntil([&] {
        // The server's open streams are sampled at each poll, and the highest count is kept.
        most = std::max(most, store().activeStreams());
        return std::all_of(endings.begin(), endings.end(), [](const auto &ending) { return ending->done; });
    }, 10000));
    // Equality checks both sides: the limit is never seen exceeded, and it is reached, so
    // transfers do not simply run one after another.
    EXPECT_EQ(most, DownloadSession::kMaxConnectionsPerHost);
    for (const auto &ending : endings)
        EXPECT_EQ(ending->error, 0);
}
