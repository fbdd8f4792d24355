#include "CourseDownloadFixture.h"
#include "FillingVolume.h"

#include "DevServer.h"
#include "core/config/AppConfig.h"
#include "core/hooks/CourseHooks.h"
#include "course/data/CourseNotifications.h"
#include "course/data/download/CourseDownloadPresenter.h"
#include "course/data/download/DownloadSpaceWatch.h"
#include "course/data/download/DownloadTaskManager.h"
#include "course/data/download/KvDownloadDelegate.h"
#include "course/data/download/KvDownloadService.h"
#include "platform/PropertyList.h"
#include "platform/net/DownloadResumeData.h"
#include "platform/net/DownloadTransfer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSqlQuery>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

constexpr qint64 kCourse = 103;

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The package of course 103, large enough to be caught mid-transfer.
QList<PackageStore::Entry> bigPackage()
{
    QList<PackageStore::Entry> entries = PackageStore::sampleEntries(kCourse, 1);
    QByteArray video(3 * 1024 * 1024, Qt::Uninitialized);
    for (qsizetype i = 12; i < video.size(); ++i)
        video[i] = char((i * 131) ^ (i >> 9));
    video.replace(0, 12, QByteArray("\0\0\0\x18" "ftypmp42", 12));
    entries.append({"big.mp4", video});
    return entries;
}

// Lets the unpacking of an arrived package end while the session still waits for the file to
// be taken: the unpacking's outcome then comes before the session reports the transfer's end.
class UnpackingWithinTheHandOver final : public KvDownloadDelegate
{
public:
    void downloadFinishedForFile(const CDDownloadTask::Ptr &, const QString &) override
    {
        QThreadPool::globalInstance()->waitForDone(30000);
    }
};

} // namespace

// A package arrives whole: unpacked into its version's folder, top-level videos enciphered
// (whatever the case of their extension), nothing else touched, archive and resume file gone.
TEST_F(CourseDownloadTest, APackageIsUnpackedEncipheredAndTheArchiveRemoved)
{
    loginLi();
    const auto manager = CourseManager::shareCourseManager();
    auto started = std::make_shared<int>(0);
    manager->downloadCourse(courseWithId(kCourse), false, [started] { ++*started; }, nullptr);
    const bool ok = waitUntil([&] { return manager->isCourseDownloaded(courseWithId(kCourse)); }, 30000);
    ASSERT_TRUE(ok);
    EXPECT_EQ(*started, 1);
    const QDir folder(unzipDir(kCourse, QStringLiteral("1")));
    const QList<PackageStore::Entry> entries = PackageStore::sampleEntries(kCourse, 1);
    for (const PackageStore::Entry &entry : entries) {
        if (entry.name.endsWith('/'))
            continue;
        const QString path = folder.filePath(QString::fromUtf8(entry.name));
        ASSERT_TRUE(QFile::exists(path)) << entry.name.constData();
        const bool topLevelVideo = !entry.name.contains('/') && entry.name.toLower().endsWith(".mp4");
        EXPECT_EQ(contentOf(path) != entry.content, topLevelVideo) << entry.name.constData();
    }
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("CourseDetailJson"))));
    EXPECT_FALSE(QFile::exists(zipPath(kCourse, QStringLiteral("1"))));
    EXPECT_FALSE(QFile::exists(resumePath(kCourse, QStringLiteral("1"))));
    EXPECT_EQ(manager->downloadedCourseForCourseid(kCourse)->downloadState, 4);
    EXPECT_EQ(notices(QZNotiCourseDownloaded), 1);
    EXPECT_TRUE(events.contains(QStringLiteral("banner: 课程下载成功！")));
    const auto task = DownloadTaskManager::shareDownloadMgr()->taskExistedForCourseId(kCourse);
    ASSERT_TRUE(task);
    EXPECT_TRUE(task->downloadComplete());
    EXPECT_EQ(manager->downloadProgressOfCourse(courseWithId(kCourse)), 1.0f);
}

// Every way a transfer can be interrupted leaves the bytes on disk, and the next start
// continues from them with a Range request; the server sends (almost) nothing twice. A full
// disk needs no start: the download goes on by itself once space is freed.
enum class Interruption { Pause, LostNetwork, Logout, Quit, Kill, FullDisk };

class CourseDownloadInterruption : public CourseDownloadTest, public ::testing::WithParamInterface<Interruption>
{
};

TEST_P(CourseDownloadInterruption, ContinuesFromThePartialFile)
{
    const QString name = QStringLiteral("pack103.zip");
    packages().addZip(name, bigPackage());
    const qint64 size = QFileInfo(packages().pathOf(name)).size();
    packages().switches.bytesPerSecond = 2 * 1024 * 1024;
    FillingVolume disk;
    DownloadSpaceWatch::setIntervalMs(10);
    UserModel::Ptr user = loginLi();
    auto manager = CourseManager::shareCourseManager();
    const auto course = courseWithId(kCourse);
    manager->downloadCourse(course, true, nullptr, nullptr);
    ASSERT_TRUE(waitUntil([&] { return manager->downloadProgressOfCourse(course) >= 0.4f; }, 30000));
    EXPECT_EQ(manager->downloadingCourseForCourseid(kCourse)->downloadState, 2);

    switch (GetParam()) {
    case Interruption::Pause:
        manager->pauseCourse(course);
        break;
    case Interruption::LostNetwork:
        packages().dropAll();
        ASSERT_TRUE(waitUntil([&] { return manager->downloadingCourseForCourseid(kCourse)->downloadState == 3; }));
        break;
    case Interruption::Logout:
        logout(user);
        break;
    case Interruption::Quit:
        manager->pauseAllCourse();
        break;
    case Interruption::Kill:
        break;
    case Interruption::FullDisk:
        disk.setRoom(0);
        ASSERT_TRUE(waitUntil([&] { return manager->downloadingCourseForCourseid(kCourse)->downloadState == 3; }));
        break;
    }
    if (GetParam() != Interruption::Kill && GetParam() != Interruption::LostNetwork) {
        // The pause writes the resume data: a property list naming the partial file. The
        // download keeps such a list up to date while it runs too, so the pause is over only
        // once the transfer has let go of the connection and the list tells the file's size as
        // it stays.
        ASSERT_TRUE(waitUntil([&] {
            DownloadResumeData data;
            return packages().activeStreams() == 0
                   && DownloadResumeData::fromPlist(contentOf(resumePath(kCourse, QStringLiteral("1"))), &data)
                   && data.bytesReceived > 0 && data.bytesReceived == QFileInfo(data.localPath).size();
        }));
    }
    DownloadResumeData resume;
    ASSERT_TRUE(DownloadResumeData::fromPlist(contentOf(resumePath(kCourse, QStringLiteral("1"))), &resume));
    EXPECT_FALSE(resume.localPath.isEmpty());

    if (GetParam() == Interruption::Logout) {
        user = loginLi();
        manager = CourseManager::shareCourseManager();
    } else if (GetParam() == Interruption::Quit || GetParam() == Interruption::Kill) {
        manager = restartEngine(GetParam() == Interruption::Quit);
    }
    ASSERT_TRUE(manager->downloadingCourseForCourseid(kCourse));
    EXPECT_EQ(manager->downloadingCourseForCourseid(kCourse)->downloadState, 3) << "nothing runs after the interruption";
    const qint64 onDisk = QFileInfo(resume.localPath).size();
    ASSERT_GT(onDisk, 0);

    packages().switches.bytesPerSecond = 0;
    if (GetParam() == Interruption::FullDisk) {
        // While the disk is full the download waits, however often the watch asks.
        const int asked = disk.asked();
        ASSERT_TRUE(waitUntil([&] { return disk.asked() >= asked + 3; }));
        EXPECT_EQ(manager->downloadingCourseForCourseid(kCourse)->downloadState, 3);
        disk.setRoom(1LL << 40);
    } else {
        manager->resumeCourse(manager->downloadingCourseForCourseid(kCourse));
    }
    ASSERT_TRUE(waitUntil([&] { return manager->isCourseDownloaded(course); }, 30000));
    ASSERT_TRUE(waitUntil([&] { return packages().activeStreams() == 0; }));
    const PackageStore::Served last = packages().served().last();
    EXPECT_EQ(last.range, "bytes=" + QByteArray::number(onDisk) + '-');
    EXPECT_EQ(last.status, 206);
    // Only the rest is sent again. (What the first answer had written into the connection when
    // the client let go of it never arrived; on a busy machine that is more than a few percent,
    // so the total sent says nothing about the resume.)
    EXPECT_EQ(last.bytesSent, size - onDisk) << "nothing before the partial file's end sent again";
    const QByteArray expected = bigPackage().last().content;
    EXPECT_EQ(QCryptographicHash::hash(contentOf(QDir(unzipDir(kCourse, QStringLiteral("1"))).filePath(QStringLiteral("media/clip.mp4"))),
                                       QCryptographicHash::Sha256),
              QCryptographicHash::hash(PackageStore::sampleEntries(kCourse, 1).at(3).content, QCryptographicHash::Sha256));
    EXPECT_FALSE(QFile::exists(resume.localPath)) << "the partial file became the archive";
    Q_UNUSED(expected);
    // Only the transfer that failed on its own tells the learner; the interruptions the user or
    // the app made say nothing more.
    QStringList errors;
    if (GetParam() == Interruption::LostNetwork)
        errors << QStringLiteral("error:请求失败，请检查网络后重试");
    if (GetParam() == Interruption::FullDisk)
        errors << QStringLiteral("error:存储空间不足，清理空间后将自动继续下载");
    EXPECT_EQ(events.filter(QStringLiteral("error:")), errors);
}

INSTANTIATE_TEST_SUITE_P(, CourseDownloadInterruption,
                         ::testing::Values(Interruption::Pause, Interruption::LostNetwork, Interruption::Logout,
                                           Interruption::Quit, Interruption::Kill, Interruption::FullDisk));

// A package that arrives when the disk has no room for its files stays whole and is unpacked
// once there is room, without a second download; the learner hears of the full disk once.
TEST_F(CourseDownloadTest, APackageWithoutRoomForItsFilesWaitsForRoom)
{
    const QString name = QStringLiteral("pack103.zip");
    const QList<PackageStore::Entry> entries = bigPackage();
    packages().addZip(name, entries);
    qint64 unpacked = 0;
    for (const PackageStore::Entry &entry : entries)
        unpacked += entry.content.size();
    FillingVolume disk(QFileInfo(packages().pathOf(name)).size() + unpacked / 2);
    DownloadSpaceWatch::setIntervalMs(10);
    loginLi();
    const auto manager = CourseManager::shareCourseManager();
    const auto course = courseWithId(kCourse);
    manager->downloadCourse(course, true, nullptr, nullptr);
    const QString fullDisk = QStringLiteral("error:存储空间不足，清理空间后将自动继续下载");
    ASSERT_TRUE(waitUntil([&] { return events.contains(fullDisk); }, 30000));
    EXPECT_EQ(manager->downloadingCourseForCourseid(kCourse)->downloadState, 3);
    EXPECT_TRUE(QFile::exists(zipPath(kCourse, QStringLiteral("1")))) << "the package is kept";
    const int asked = disk.asked();
    ASSERT_TRUE(waitUntil([&] { return disk.asked() >= asked + 3; }));
    EXPECT_FALSE(manager->isCourseDownloaded(course)) << "no room, no unpacking";

    disk.setRoom(1LL << 40);
    ASSERT_TRUE(waitUntil([&] { return manager->isCourseDownloaded(course); }, 30000));
    EXPECT_FALSE(QFile::exists(zipPath(kCourse, QStringLiteral("1"))));
    EXPECT_EQ(packages().served().size(), 1) << "downloaded once";
    EXPECT_EQ(events.filter(QStringLiteral("error:")), QStringList{fullDisk});
}

// The records live in their own table, one row per course, user and version, and come back
// after a restart.
TEST_F(CourseDownloadTest, RecordsAreReadBackAfterARestart)
{
    packages().switches.bytesPerSecond = 64 * 1024;
    loginLi();
    auto manager = CourseManager::shareCourseManager();
    manager->downloadCourse(courseWithId(kCourse), false, nullptr, nullptr);
    ASSERT_TRUE(waitUntil([&] { return manager->downloadProgressOfCourse(courseWithId(kCourse)) > 0; }));
    manager = restartEngine();
    const auto tasks = DownloadTaskManager::shareDownloadMgr()->courseTasks();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks.first()->course_id, QStringLiteral("103"));
    EXPECT_EQ(tasks.first()->username, UserModel::currentUser()->username);
    EXPECT_EQ(tasks.first()->version, QStringLiteral("1"));
    EXPECT_EQ(tasks.first()->fileIdentifier, QStringLiteral("103_1"));
    EXPECT_EQ(tasks.first()->linkDownload, packages().urlOf(QStringLiteral("pack103.zip")));
    EXPECT_FALSE(tasks.first()->isDownloading()) << "cleared at set-up";
    EXPECT_GT(tasks.first()->downloadProgress(), 0);
    QSqlQuery query;
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM CDDownloadTask")) && query.next());
    EXPECT_EQ(query.value(0).toInt(), 0) << "plain records never hold course records";
}

// Pause-all shows one banner and one terminal notice per course; the transfers' later
// cancellations add nothing.
TEST_F(CourseDownloadTest, PauseAllOverThreeCourses)
{
    packages().switches.bytesPerSecond = 32 * 1024;
    loginLi();
    const auto manager = CourseManager::shareCourseManager();
    for (const qint64 id : {103, 105, 106})
        manager->downloadCourse(courseWithId(id), false, nullptr, nullptr);
    ASSERT_TRUE(waitUntil([&] { return manager->arrCoursesDownloading.size() == 3; }));
    ASSERT_TRUE(waitUntil([&] { return packages().served().size() >= 3; }));
    events.clear();
    noticeLog.clear();
    EXPECT_TRUE(manager->pauseAllCourse());
    // The three cancellations reach the service and the manager.
    ASSERT_TRUE(waitUntil([&] {
        for (const auto &task : DownloadTaskManager::shareDownloadMgr()->courseTasks()) {
            if (task->downloadTask)
                return false;
        }
        return true;
    }));
    EXPECT_EQ(events.filter(QStringLiteral("banner:")), QStringList{QStringLiteral("banner: 课程暂停下载！")});
    EXPECT_EQ(notices(QZNotiCourseDownloadTerminal), 3);
    for (const auto &course : manager->arrCoursesDownloading)
        EXPECT_EQ(course->downloadState, 3);
    // Resume-all: one start banner, one resume notice per course.
    events.clear();
    manager->resumeAllCourse();
    EXPECT_EQ(events.filter(QStringLiteral("banner:")), QStringList{QStringLiteral("banner: 课程开始下载！")});
    EXPECT_EQ(notices(QZNotiCourseDownloadResume), 3);
    // A transfer error on a running course: state 3 and one notice; a second error, none.
    noticeLog.clear();
    const QString url = packages().urlOf(QStringLiteral("pack105.zip"));
    manager->terminateUrl(url);
    manager->terminateUrl(url);
    EXPECT_EQ(notices(QZNotiCourseDownloadTerminal), 1);
    EXPECT_EQ(manager->downloadingCourseForCourseid(105)->downloadState, 3);
}

// The start rule on Wi-Fi: start banner, success message, onStart, onSuc, one resume notice.
TEST_F(CourseDownloadTest, StartRuleOnWifiSpeaksInOrder)
{
    packages().switches.bytesPerSecond = 32 * 1024;
    loginLi();
    const auto manager = CourseManager::shareCourseManager();
    manager->startCourseRule(
        courseWithId(kCourse), [this] { events << QStringLiteral("onSuc"); }, nullptr,
        [this] { events << QStringLiteral("onStart"); }, nullptr, [this] { events << QStringLiteral("onCancel"); });
    ASSERT_TRUE(waitUntil([&] { return events.contains(QStringLiteral("onSuc")); }));
    EXPECT_EQ(events, (QStringList{QStringLiteral("banner: 课程开始下载！"), QStringLiteral("success:已添加至下载管理"),
                                   QStringLiteral("onStart"), QStringLiteral("onSuc"),
                                   QStringLiteral("notice:") + QZNotiCourseDownloadResume}));
    EXPECT_TRUE(manager->isCourseWaiting(courseWithId(kCourse)) || manager->downloadProgressOfCourse(courseWithId(kCourse)) > 0);
}

// Refusals show their message and call nothing; mobile data asks first.
TEST_F(CourseDownloadTest, StartRuleRefusalsAndTheMobileDataQuestion)
{
    loginLi();
    const auto manager = CourseManager::shareCourseManager();
    auto callbacks = std::make_shared<QStringList>();
    auto start = [&](const CourseModel::Ptr &course) {
        manager->startCourseRule(
            course, [callbacks] { *callbacks << QStringLiteral("onSuc"); },
            [callbacks](RequestOperation *, const ErrorInfoPtr &) { *callbacks << QStringLiteral("onError"); },
            [callbacks] { *callbacks << QStringLiteral("onStart"); }, nullptr,
            [callbacks] { *callbacks << QStringLiteral("onCancel"); });
    };
    start(courseWithId(101, 0));
    AppConfig::sharedConfig()->setIsReachAble(false);
    start(courseWithId(kCourse));
    AppConfig::sharedConfig()->setIsReachAble(true);
    EXPECT_EQ(events, (QStringList{QStringLiteral("error:课程尚未打包完毕，请晚点下载"),
                                   QStringLiteral("error:请求失败，请检查网络后重试")}));
    EXPECT_TRUE(callbacks->isEmpty());

    // A course without a package is downloaded at once.
    events.clear();
    start(courseWithId(102, -1));
    ASSERT_TRUE(waitUntil([&] { return callbacks->contains(QStringLiteral("onSuc")); }));
    EXPECT_TRUE(manager->isCourseDownloaded(courseWithId(102)));
    EXPECT_TRUE(events.contains(QStringLiteral("banner: 课程下载成功！")));
    events.clear();
    callbacks->clear();
    start(courseWithId(102, -1));
    EXPECT_EQ(events, QStringList{QStringLiteral("error:已添加至下载管理")});

    // Mobile data: "取消下载" calls onCancel only; "继续下载" starts without the success message.
    AppConfig::sharedConfig()->setIsWifi(false);
    events.clear();
    start(courseWithId(kCourse));
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts.last().message, QStringLiteral("当前网络不是WiFi环境，下载课程将产生流量费用"));
    EXPECT_EQ(prompts.last().cancel, QStringLiteral("取消下载"));
    EXPECT_EQ(prompts.last().other, QStringLiteral("继续下载"));
    prompts.last().onCancel();
    EXPECT_EQ(*callbacks, QStringList{QStringLiteral("onCancel")});
    callbacks->clear();
    start(courseWithId(kCourse));
    prompts.last().onOther();
    ASSERT_TRUE(waitUntil([&] { return callbacks->contains(QStringLiteral("onSuc")); }));
    EXPECT_EQ(*callbacks, (QStringList{QStringLiteral("onStart"), QStringLiteral("onSuc")}));
    EXPECT_TRUE(events.filter(QStringLiteral("success:")).isEmpty());

    // Resuming on mobile data asks; "继续下载" resumes and posts the resume notice twice.
    manager->pauseCourse(courseWithId(kCourse));
    noticeLog.clear();
    manager->resumeCourseRule(courseWithId(kCourse), [callbacks] { *callbacks << QStringLiteral("onResume"); }, nullptr);
    EXPECT_EQ(prompts.last().message,
              QStringLiteral("检查到当前不是WiFi环境，下载课程将会产生流量费用，建议您选择 \"稍后下载\"，待有WiFi时，继续下载"));
    EXPECT_EQ(prompts.last().cancel, QStringLiteral("继续下载"));
    prompts.last().onCancel();
    EXPECT_EQ(notices(QZNotiCourseDownloadResume), 2);
    EXPECT_EQ(callbacks->last(), QStringLiteral("onResume"));
}

// An update whose package is damaged keeps the older version downloaded, with its files; a
// good one then replaces it in place and removes the older folder.
TEST_F(CourseDownloadTest, ADamagedUpdateKeepsTheOlderVersion)
{
    loginLi();
    const auto manager = CourseManager::shareCourseManager();
    manager->downloadCourse(courseWithId(kCourse), false, nullptr, nullptr);
    ASSERT_TRUE(waitUntil([&] { return manager->isCourseDownloaded(courseWithId(kCourse)); }, 30000));
    const qsizetype position = manager->arrCoursesDownloaded.indexOf(manager->downloadedCourseForCourseid(kCourse));

    CourseDevData::Course *served = data().course(kCourse);
    served->info.insert(QStringLiteral("course_version"), QStringLiteral("2"));
    served->info.insert(QStringLiteral("pack_url"), QStringLiteral("http://127.0.0.1:18082/training/files/pack103v2.zip"));
    QByteArray damaged = "PK\x03\x04 this is not a zip archive at all";
    damaged.append(QByteArray(4096, 'x'));
    packages().addFile(QStringLiteral("pack103v2.zip"), damaged);

    // The failure is checked, the server fixed and the update resumed the moment the failure
    // shows, before the session has reported the end of the failed transfer.
    const auto unpacking = std::make_shared<UnpackingWithinTheHandOver>();
    KvDownloadService::shareDownloadService()->addOb(unpacking);
    CourseDownloadPresenter::shared().showErrorNow = [&](const QString &text) {
        events << QStringLiteral("error:") + text;
        EXPECT_EQ(manager->downloadedCourseForCourseid(kCourse)->course_version, QStringLiteral("1"));
        EXPECT_EQ(manager->downloadedCourseForCourseid(kCourse)->downloadState, 4);
        EXPECT_EQ(manager->downloadingCourseForCourseid(kCourse)->downloadState, 3);
        EXPECT_TRUE(QFile::exists(QDir(unzipDir(kCourse, QStringLiteral("1"))).filePath(QStringLiteral("notes.pdf"))));
        EXPECT_FALSE(QFileInfo::exists(unzipDir(kCourse, QStringLiteral("2"))));
        EXPECT_FALSE(QFile::exists(zipPath(kCourse, QStringLiteral("2"))));
        EXPECT_FALSE(events.contains(QStringLiteral("banner: 课程下载成功！")));
        EXPECT_EQ(DownloadTaskManager::shareDownloadMgr()->progressForCourseId(kCourse), 0.0f);
        packages().addZip(QStringLiteral("pack103v2.zip"), PackageStore::sampleEntries(kCourse, 2));
        manager->resumeCourse(manager->downloadingCourseForCourseid(kCourse));
    };

    auto remote = courseWithId(kCourse);
    remote->course_version = QStringLiteral("2");
    events.clear();
    manager->updateCourseRule(remote, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts.last().message, QStringLiteral("当前下载的课程不是最新的，是否更新"));
    prompts.last().onOther();
    ASSERT_TRUE(waitUntil([&] { return events.filter(QStringLiteral("error:")).size() == 1; }, 30000));

    // The resumed update arrives and takes the older one's place.
    ASSERT_TRUE(waitUntil([&] { return !manager->downloadingCourseForCourseid(kCourse); }, 30000));
    EXPECT_EQ(manager->downloadedCourseForCourseid(kCourse)->course_version, QStringLiteral("2"));
    EXPECT_EQ(manager->arrCoursesDownloaded.indexOf(manager->downloadedCourseForCourseid(kCourse)), position);
    EXPECT_EQ(contentOf(QDir(unzipDir(kCourse, QStringLiteral("2"))).filePath(QStringLiteral("版本.txt"))), "2");
    EXPECT_FALSE(QFileInfo::exists(unzipDir(kCourse, QStringLiteral("1"))));
}

// A process that ended between the arrival of a package and its unpacking unpacks it at the
// next start; a version that cannot name a folder fails the download through onError.
TEST_F(CourseDownloadTest, AnArrivedPackageIsUnpackedAfterARestartAndBadVersionsFail)
{
    packages().switches.bytesPerSecond = 32 * 1024;
    loginLi();
    auto manager = CourseManager::shareCourseManager();
    manager->downloadCourse(courseWithId(kCourse), false, nullptr, nullptr);
    ASSERT_TRUE(waitUntil([&] { return manager->downloadingCourseForCourseid(kCourse) != nullptr; }));
    manager->pauseCourse(courseWithId(kCourse));
    // As the service leaves it after the finish: archive in place, record complete.
    QFile::remove(zipPath(kCourse, QStringLiteral("1")));
    ASSERT_TRUE(QFile::copy(packages().pathOf(QStringLiteral("pack103.zip")), zipPath(kCourse, QStringLiteral("1"))));
    DownloadTaskManager::shareDownloadMgr()->taskExistedForCourseId(kCourse)->setDownloadComplete(true);
    manager = restartEngine();
    ASSERT_TRUE(waitUntil([&] { return manager->isCourseDownloaded(courseWithId(kCourse)); }));
    EXPECT_TRUE(QFile::exists(QDir(unzipDir(kCourse, QStringLiteral("1"))).filePath(QStringLiteral("notes.pdf"))));
    EXPECT_FALSE(QFile::exists(zipPath(kCourse, QStringLiteral("1"))));

    data().course(105)->info.insert(QStringLiteral("course_version"), QStringLiteral("../1"));
    auto failed = std::make_shared<int>(0);
    manager->downloadCourse(courseWithId(105), false, nullptr,
                            [failed](RequestOperation *, const ErrorInfoPtr &) { ++*failed; });
    ASSERT_TRUE(waitUntil([&] { return *failed == 1; }));
    EXPECT_FALSE(manager->isCourseDownloading(courseWithId(105)));
    data().course(105)->info.insert(QStringLiteral("course_version"), QStringLiteral("1"));
}

// A second window of the app on the same documents folder leaves the first one's partial
// files alone: only the process holding the session sweeps files that no record names.
TEST_F(CourseDownloadTest, OnlyTheSessionsHolderSweepsStrayPartialFiles)
{
    KvDownloadService::dropShared();
    QDir().mkpath(m_home.file(QStringLiteral("KvSession")));
    const QString part = m_home.file(QStringLiteral("KvSession/other-window.part"));
    auto writePart = [&part] {
        QFile file(part);
        return file.open(QIODevice::WriteOnly) && file.write("bytes of a running transfer") > 0;
    };
    ASSERT_TRUE(writePart());
    {
        QLockFile firstWindow(m_home.file(QStringLiteral("KvSession.lock")));
        ASSERT_TRUE(firstWindow.tryLock(0));
        KvDownloadService::shareDownloadService()->setupSession();
        EXPECT_TRUE(QFile::exists(part)) << "another window's transfer keeps its file";
        KvDownloadService::dropShared();
    }
    KvDownloadService::shareDownloadService()->setupSession();
    EXPECT_FALSE(QFile::exists(part)) << "alone on the folder, the process sweeps what nobody continues";
    // Held by the process now: the next service of another window leaves files alone again.
    ASSERT_TRUE(writePart());
    QLockFile secondWindow(m_home.file(QStringLiteral("KvSession.lock")));
    EXPECT_FALSE(secondWindow.tryLock(0));
}
