/*
 * Checks that a download cut off by killing its process goes on from the partial file in another
 * process. The test starts its own executable again, filtered to the disabled child test, and
 * passes the address and the folder in environment variables. The child saves its resume data in
 * that folder; once enough bytes are on disk, the parent kills it, opens a session on the same
 * folder and resumes from the saved data. The requested range, the content and the number of bytes
 * sent are then compared.
 */
#include "CourseFixture.h"

#include "DevServer.h"
#include "endpoints/PackageStore.h"
#include "platform/net/DownloadResumeData.h"
#include "platform/net/DownloadSession.h"
#include "platform/net/DownloadTransfer.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char *kUrlVariable = "LUMORA_KILL_CHILD_URL";
const char *kPartsVariable = "LUMORA_KILL_CHILD_PARTS";

// A missing file gives an empty array, so the parent can poll for resume.plist before the child
// has written it.
QByteArray bytesOnDisk(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Run only as the child of the test below: downloads into the given folder, keeping its resume
// data in "resume.plist" there, until it is killed.
TEST(CourseDownloadChild, DISABLED_DownloadsUntilKilled)
{
    const QString parts = qEnvironmentVariable(kPartsVariable);
    ASSERT_FALSE(parts.isEmpty());
    DownloadSession session(parts);
    QObject::connect(&session, &DownloadSession::didProduceResumeData, &session,
                     [parts](DownloadTransfer *, const QByteArray &data) {
                         // QSaveFile replaces the target only on commit(), so a kill in the middle
                         // of a write leaves the previous resume data whole.
                         QSaveFile file(parts + QStringLiteral("/resume.plist"));
                         if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size())
                             file.commit();
                     });
    session.downloadTaskWithUrl(QUrl(qEnvironmentVariable(kUrlVariable)))->resume();
    QEventLoop loop;
    QObject::connect(&session, &DownloadSession::didComplete, &loop, &QEventLoop::quit);
    loop.exec();
}

// A process killed mid-transfer leaves its partial file and resume data; the next process
// continues from the bytes on disk with a Range request, and the server sends at most 1% again.
TEST_F(CourseTest, ATransferKilledWithSigkillContinuesInTheNextProcess)
{
    PackageStore &store = PackageStore::of(server());
    store.switches = {};
    store.clearServed();
    const QString name = QStringLiteral("killed.bin");
    QByteArray bytes(6 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 13) ^ (i >> 11));
    store.addFile(name, bytes);
    // At 2 MiB a second the 6 MiB take about three seconds, which leaves time to kill the child
    // after 40% has arrived.
    store.switches.bytesPerSecond = 2 * 1024 * 1024;

    QTemporaryDir parts;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kUrlVariable), store.urlOf(name));
    environment.insert(QString::fromLatin1(kPartsVariable), parts.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=CourseDownloadChild.DISABLED_DownloadsUntilKilled")});
    const QString resumeFile = parts.filePath(QStringLiteral("resume.plist"));
    DownloadResumeData resume;
    ASSERT_TRUE(waitUntil([&] {
        return DownloadResumeData::fromPlist(bytesOnDisk(resumeFile), &resume)
               && QFileInfo(resume.localPath).size() >= bytes.size() * 4 / 10;
    }, 20000));
    child.kill();
    ASSERT_TRUE(child.waitForFinished(5000));
    // A child that had finished by itself would report NormalExit, and nothing would have been
    // interrupted.
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
    ASSERT_TRUE(waitUntil([&] { return store.activeStreams() == 0; }));

    // The relaunch.
    store.switches = {};
    // Measured after the child has died and before the new session starts, while nothing writes to
    // the file. The Range header must begin at exactly this byte.
    const qint64 onDisk = QFileInfo(resume.localPath).size();
    DownloadSession session(parts.path());
    QByteArray arrived;
    bool done = false;
    QObject::connect(&session, &DownloadSession::didFinishDownloading, &session,
                     [&arrived](DownloadTransfer *, const QString &location) { arrived = bytesOnDisk(location); });
    QObject::connect(&session, &DownloadSession::didComplete, &session,
                     [&done](DownloadTransfer *, int, const QByteArray &) { done = true; });
    DownloadTransfer *transfer = session.downloadTaskWithResumeData(bytesOnDisk(resumeFile));
    ASSERT_TRUE(transfer);
    transfer->resume();
    ASSERT_TRUE(waitUntil([&] { return done && store.activeStreams() == 0; }, 20000));
    EXPECT_EQ(store.served().last().range, "bytes=" + QByteArray::number(onDisk) + '-');
    EXPECT_EQ(QCryptographicHash::hash(arrived, QCryptographicHash::Sha256),
              QCryptographicHash::hash(bytes, QCryptographicHash::Sha256));
    // Counts what was sent to both processes: 6291456 bytes for the file plus at most 62914 sent
    // twice.
    EXPECT_LE(store.bytesSentFor(name), bytes.size() + bytes.size() / 100);
    store.switches = {};
}
