/*
 * Checks that downloads survive a process killed without warning. The parent test runs this same
 * binary again as a child, handing over its documents folder and back end addresses through
 * environment variables. The child finishes one package, gets part of a second, flushes its
 * records and kills itself. The parent then restarts its own engine on what was left on disk and
 * works through the download page.
 */
#include "DownloadPagesFixture.h"

#include "DevServer.h"
#include "core/config/AppEnvironment.h"
#include "core/model/ArchiveWriteQueue.h"
#include "course/data/download/DownloadTaskManager.h"
#include "course/data/download/KvDownloadService.h"
#include "course/data/files/CourseFileManager.h"
#include "coursescreens/screens/OffLineCourseDetailController.h"
#include "downloads/data/PackDownloadedCellModel.h"
#include "downloads/data/PackDownloadingCellModel.h"
#include "downloads/screens/PackDownloadController.h"
#include "downloads/screens/PackDownloadingCell.h"
#include "platform/SettingsStore.h"
#include "platform/controllers/NavigationController.h"
#include "platform/net/DownloadResumeData.h"
#include "platform/ui/Label.h"
#include "platform/ui/table/TableView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>

#include <gtest/gtest.h>

#include <csignal>

namespace {

constexpr qint64 kFinished = 108;
constexpr qint64 kInterrupted = 110;
const char *kHomeVariable = "LUMORA_RESTART_CHILD_HOME";
const char *kAccountVariable = "LUMORA_RESTART_CHILD_ACCOUNT";
const char *kTrainingVariable = "LUMORA_RESTART_CHILD_TRAINING";

// A file that cannot be opened reads as empty, just like an empty one.
QByteArray fileContent(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns 0 when the resume file is missing or does not parse, so it can be polled before the
// first write. It looks only at version 1 of the course.
qint64 resumedBytes(qint64 courseId)
{
    DownloadResumeData data;
    const QString path = CourseFileManager::dirForResumeWithCourseId(courseId, QStringLiteral("1"));
    return DownloadResumeData::fromPlist(fileContent(path), &data) ? data.bytesReceived : 0;
}

// The class name is also the suite name spelled out in the parent's --gtest_filter. If only one of
// them is renamed, the child matches no test, exits normally, and the parent's CrashExit check
// fails.
class DownloadRestart : public DownloadPagesTest
{
};

} // namespace

// Run only as the child of the test below: on the parent's documents folder and back end,
// downloads one package to the end and another part-way, then kills itself.
TEST_F(DownloadRestart, DISABLED_ChildDownloadsThenKillsItself)
{
    const QString home = qEnvironmentVariable(kHomeVariable);
    // Without the parent's variables the test stops here, before it touches any settings or
    // database.
    ASSERT_FALSE(home.isEmpty());
    // The variable must be in place before the settings are reloaded from it.
    qputenv("LUMORA_HOME", home.toUtf8());
    SettingsStore::reload();
    {
        // Passing false fetches the default connection without opening it. A new database name
        // takes effect only on the next open, hence the close first.
        QSqlDatabase database = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
        database.close();
        database.setDatabaseName(QDir(home).filePath(QStringLiteral("HRB.sqlite")));
        ASSERT_TRUE(database.open());
    }
    // The child talks to the parent's servers, so the parent can throttle the transfers and see
    // the requests.
    AppEnvironment::setDevelopAddress(AppEnvironment::Service::Account, QUrl(qEnvironmentVariable(kAccountVariable)));
    AppEnvironment::setDevelopAddress(AppEnvironment::Service::Training, QUrl(qEnvironmentVariable(kTrainingVariable)));
    resetServiceManagers();
    restartEngine(false);
    loginLi();
    DownloadTaskManager::shareDownloadMgr()->setCurrentDownloadingUser(UserModel::currentUser());
    const auto manager = CourseManager::shareCourseManager();
    manager->downloadCourse(courseWithId(kFinished), false, nullptr, nullptr);
    ASSERT_TRUE(waitUntil([&] { return manager->isCourseDownloaded(courseWithId(kFinished)); }, 30000));
    manager->downloadCourse(courseWithId(kInterrupted), false, nullptr, nullptr);
    // Both conditions are needed: progress lives in memory, while the resume file is written
    // separately and may not exist yet when 30% is reached.
    ASSERT_TRUE(waitUntil([&] { return progressOf(kInterrupted) >= 0.3f && resumedBytes(kInterrupted) > 0; }, 30000));
    // Nothing runs after SIGKILL, neither destructors nor TearDown. Course records and tasks are
    // therefore saved first, and the write queue is drained before the signal, or they could be
    // lost.
    manager->saveToFile();
    DownloadTaskManager::shareDownloadMgr()->save();
    ArchiveWriteQueue::shared().waitForWrites();
    std::raise(SIGKILL);
}

// After a kill, a fresh start on the same documents folder, without automatic downloads,
// lists the finished package as downloaded and openable with its files, and the interrupted
// one paused where it stopped; a tap resumes it with a Range request and it completes.
TEST_F(DownloadRestart, AfterAKillThePageShowsWhatWasOnDisk)
{
    const QString name = QStringLiteral("pack%1.zip").arg(kInterrupted);
    QList<PackageStore::Entry> entries = PackageStore::sampleEntries(kInterrupted, 1);
    // Only the package to be interrupted is made large. At 1 MiB per second its 5 MiB take about
    // five seconds, so the child reaches 30% after roughly a second and a half, with time left to
    // stop midway.
    QByteArray lecture(5 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < lecture.size(); ++i)
        lecture[i] = char((i * 29) ^ (i >> 10));
    entries.append({"lecture.bin", lecture});
    packages().addZip(name, entries);
    packages().switches.bytesPerSecond = 1024 * 1024;

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHomeVariable), m_home.path());
    environment.insert(QString::fromLatin1(kAccountVariable), server().baseUrl(QStringLiteral("account")).toString());
    environment.insert(QString::fromLatin1(kTrainingVariable), server().baseUrl(QStringLiteral("training")).toString());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The DISABLED_ prefix keeps the child test out of ordinary runs, so it needs the extra flag
    // as well as the filter.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=DownloadRestart.DISABLED_ChildDownloadsThenKillsItself")});
    // The back end feeding the child lives in this process, so the wait polls instead of blocking.
    ASSERT_TRUE(waitUntil([&] { return child.state() == QProcess::NotRunning; }, 60000));
    // Death by signal is reported as CrashExit; a failed assertion in the child would end it with
    // a normal exit.
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "the child ended before it was killed";
    ASSERT_TRUE(waitUntil([&] { return packages().activeStreams() == 0; }));

    // The fresh start: the records and the archive the child left.
    packages().switches = {};
    // Forgets the child's requests, so that the first one served from here on is the resume.
    packages().clearServed();
    loginLi();
    const auto manager = restartEngine(false);
    const qint64 onDisk = resumedBytes(kInterrupted);
    ASSERT_GT(onDisk, 0);
    // With automatic downloads on, the interrupted course could move on by itself before its
    // paused row is checked.
    ASSERT_FALSE(manager->wifiAutoDownload);
    ASSERT_TRUE(manager->downloadedCourseForCourseid(kFinished));
    ASSERT_TRUE(manager->downloadingCourseForCourseid(kInterrupted));
    const QDir files(CourseFileManager::dirForUnzipsWithCourseId(kFinished, QStringLiteral("1")));
    for (const PackageStore::Entry &entry : PackageStore::sampleEntries(kFinished, 1)) {
        // Names ending in a slash are folder entries, so only files are looked up.
        if (!entry.name.endsWith('/')) {
            EXPECT_TRUE(files.exists(QString::fromUtf8(entry.name))) << entry.name.constData();
        }
    }

    auto *page = PackDownloadController::loadFromSB();
    NavigationController *navigation = show(page);
    ASSERT_EQ(page->models().size(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<PackDownloadingCellModel>(page->models().at(0)));
    EXPECT_TRUE(std::dynamic_pointer_cast<PackDownloadedCellModel>(page->models().at(1)));
    auto *interrupted = cellAt<PackDownloadingCell>(page->tableView(), 0);
    ASSERT_TRUE(interrupted);
    EXPECT_EQ(interrupted->lblState()->text(), QStringLiteral("点击开始"));
    const auto shown = std::static_pointer_cast<PackDownloadingCellModel>(interrupted->model());
    // The row shows the record saved before the kill; the resume point on disk is written once a
    // second, so it can trail that record by up to a second of transfer, never lead it.
    EXPECT_GE(shown->progress, 0.3f);
    // Compares fractions of the whole package: 2 MiB on disk out of 5 is 0.4, so the row must show
    // at least 0.39. The 0.01 allows about 52 KB.
    EXPECT_LE(double(onDisk) / double(QFileInfo(packages().pathOf(name)).size()), double(shown->progress) + 0.01);

    // The downloaded course opens offline.
    page->didSelectRow(page->tableView(), IndexPath{0, 1});
    m_stage->settle();
    auto *detail = qobject_cast<OffLineCourseDetailController *>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->course()->course_id.toLongLong(), kFinished);
    // Goes back to the download page before the other row is tapped.
    navigation->popViewControllerAnimated(false);
    m_stage->settle();

    // A tap continues from the bytes on disk.
    page->didSelectRow(page->tableView(), IndexPath{0, 0});
    ASSERT_TRUE(waitUntil([&] { return manager->isCourseDownloaded(courseWithId(kInterrupted)); }, 30000));
    ASSERT_FALSE(packages().served().isEmpty());
    EXPECT_TRUE(packages().served().first().range.startsWith("bytes=")) << packages().served().first().range.constData();
    // A restart from scratch could also send "bytes=0-", which passes the prefix check above, so
    // it is ruled out separately.
    EXPECT_NE(packages().served().first().range, "bytes=0-");
    // One refresh lets the page pick up the finished course: still two rows, but the first is now
    // a downloaded one.
    tick();
    EXPECT_EQ(page->models().size(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<PackDownloadedCellModel>(page->models().at(0)));
}
