/*
 * Builds the surroundings of a download test and takes them down in an order that lets nothing
 * reach a fixture that is going away. SetUp() first readies storage, then drops shared services,
 * then redirects the presenter and notices into the fixture's logs, and creates the engine last.
 * restartEngine() repeats the drop and creation midway while the files on disk stay, which is how
 * tests imitate a new process. TearDown() undoes the redirection before it drops the services.
 */
#include "CourseDownloadFixture.h"

#include "DevServer.h"
#include "core/config/AppConfig.h"
#include "core/hooks/CourseHooks.h"
#include "core/model/ArchiveWriteQueue.h"
#include "course/data/CourseNotifications.h"
#include "course/data/CourseStartup.h"
#include "course/data/download/CourseDownloadPresenter.h"
#include "course/data/download/DownloadSpaceWatch.h"
#include "course/data/download/DownloadTaskManager.h"
#include "course/data/download/KvDownloadService.h"
#include "course/data/files/CourseFileManager.h"
#include "platform/NotificationCenter.h"

#include <QDir>
#include <QSqlDatabase>

void CourseDownloadTest::SetUp()
{
    // Runs first because the steps below use the home folder and server that come from the base
    // class.
    CourseTest::SetUp();
    {
        // Qt keeps the default connection for the whole process, so it is reused if an earlier
        // test made it. Passing false gets the handle without opening it at the former test's
        // path.
        QSqlDatabase database = QSqlDatabase::contains() ? QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)
                                                         : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        // A new database name takes effect only when the connection is opened again, so it is
        // closed first.
        database.close();
        database.setDatabaseName(m_home.file(QStringLiteral("HRB.sqlite")));
        ASSERT_TRUE(database.open());
    }
    KvDownloadService::dropShared();
    DownloadTaskManager::dropShared();
    installCourseHooks();
    packages().switches = {};
    packages().clearServed();
    AppConfig::sharedConfig()->setIsWifi(true);
    CourseDownloadPresenter &presenter = CourseDownloadPresenter::shared();
    // These callbacks hold this fixture, so TearDown() has to replace them before the fixture is
    // destroyed.
    presenter.showBanner = [this](const QString &text) { events << QStringLiteral("banner:") + text; };
    presenter.showErrorNow = [this](const QString &text) { events << QStringLiteral("error:") + text; };
    presenter.showSuccess = [this](const QString &text) { events << QStringLiteral("success:") + text; };
    presenter.ask = [this](const QString &message, const QString &cancel, const QString &other,
                           std::function<void()> onCancel, std::function<void()> onOther) {
        events << QStringLiteral("ask:") + message;
        prompts.append(Prompt{message, cancel, other, std::move(onCancel), std::move(onOther)});
    };
    for (const QString &name : {QZNotiCourseDownloaded, QZNotiCourseDownloadTerminal, QZNotiCourseDownloadResume}) {
        // Each notice is logged twice: with its course id in noticeLog, for counting by notices(),
        // and by name alone in events, where its order among banners and messages can be checked.
        NotificationCenter::defaultCenter()->observe(&noticeReceiver, name, [this](const Notification &notice) {
            noticeLog << notice.name + QLatin1Char(':') + notice.userInfo.value(QStringLiteral("course_id")).toString();
            events << QStringLiteral("notice:") + notice.name;
        });
    }
    // Comes last, so that whatever the engine reports while starting already goes to the logs
    // above.
    setupEngine();
}

void CourseDownloadTest::TearDown()
{
    NotificationCenter::defaultCenter()->removeObserver(&noticeReceiver);
    // Assigning a fresh presenter lets go of the callbacks that hold this fixture, before dropping
    // the services can trigger them.
    CourseDownloadPresenter::shared() = {};
    CourseManager::dropShared();
    KvDownloadService::dropShared();
    DownloadTaskManager::dropShared();
    packages().switches = {};
    DownloadSpaceWatch::setIntervalMs(0);
    // Queued writes have to end before the base class takes down the home folder they go to.
    ArchiveWriteQueue::shared().waitForWrites();
    QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
    CourseTest::TearDown();
}

PackageStore &CourseDownloadTest::packages()
{
    return PackageStore::of(server());
}

void CourseDownloadTest::setupEngine()
{
    CourseHooks::shared().setupDownloadService();
}

std::shared_ptr<CourseManager> CourseDownloadTest::restartEngine(bool save)
{
    if (save) {
        // Asks for an existing manager, so that saving does not create one just to write it out.
        if (const auto manager = CourseManager::existingManager())
            manager->saveToFile();
        DownloadTaskManager::shareDownloadMgr()->save();
    }
    // Waits even when save is false: writes queued earlier must be on disk before the new engine
    // reads them.
    ArchiveWriteQueue::shared().waitForWrites();
    CourseManager::dropShared();
    KvDownloadService::dropShared();
    DownloadTaskManager::dropShared();
    setupEngine();
    // The task manager that knew the user was dropped above, so the new one has to be told again.
    DownloadTaskManager::shareDownloadMgr()->setCurrentDownloadingUser(UserModel::currentUser());
    return CourseManager::shareCourseManager();
}

// Describes version "1"; a test of an update overwrites course_version on the returned record.
CourseModel::Ptr CourseDownloadTest::courseWithId(qint64 id, qint64 packStatus)
{
    auto course = CourseModel::create();
    course->course_id = id;
    course->pack_status = packStatus;
    course->course_version = QStringLiteral("1");
    return course;
}

QString CourseDownloadTest::unzipDir(qint64 id, const QString &version) const
{
    return CourseFileManager::dirForUnzipsWithCourseId(id, version);
}

QString CourseDownloadTest::zipPath(qint64 id, const QString &version) const
{
    return CourseFileManager::dirForZipsWithCourseId(id, version);
}

QString CourseDownloadTest::resumePath(qint64 id, const QString &version) const
{
    return CourseFileManager::dirForResumeWithCourseId(id, version);
}

// Matches the name together with its colon, so a name that merely begins another one is not
// counted for it: "Done:" does not match "DoneAll:103".
int CourseDownloadTest::notices(const QString &name) const
{
    int count = 0;
    for (const QString &entry : noticeLog)
        count += entry.startsWith(name + QLatin1Char(':'));
    return count;
}
