/*
 * Drives real downloads through the shared CourseManager and hosts download pages in a test
 * window. The helpers change the back end's packages and course records first, then ask the
 * manager to act and poll until the state they promise is reached. An ASSERT that fails inside a
 * helper returns only from that helper, so the calling test goes on unless it checks the result
 * itself.
 */
#include "DownloadPagesFixture.h"

#include "DevServer.h"
#include "course/data/CourseNotifications.h"
#include "platform/NotificationCenter.h"
#include "platform/controllers/NavigationController.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/table/TableView.h"
#include "toolkit/controller/NavigationControllerTvk.h"

#include <QFileInfo>

void DownloadPagesTest::SetUp()
{
    CourseDownloadTest::SetUp();
    m_stage = std::make_unique<ControllerTest::Stage>();
    for (const QString &name : {QZNotiCourseDownloadTerminal, QZNotiCourseDownloadResume, QZNotiDownloadDelete}) {
        // Each notice is kept as name, colon and course id; a notice without a course_id leaves
        // nothing after the colon.
        NotificationCenter::defaultCenter()->observe(&m_pageNoticeReceiver, name, [this](const Notification &notice) {
            pageNotices << notice.name + QLatin1Char(':') + notice.userInfo.value(QStringLiteral("course_id")).toString();
        });
    }
}

// Undoes SetUp in reverse: the observer goes first, so nothing posted while the window is torn
// down is recorded, and the base fixture is torn down last.
void DownloadPagesTest::TearDown()
{
    NotificationCenter::defaultCenter()->removeObserver(&m_pageNoticeReceiver);
    m_stage.reset();
    data().listVersionRawAnswer.clear();
    CourseDownloadTest::TearDown();
}

void DownloadPagesTest::downloadFully(qint64 courseId)
{
    const auto manager = CourseManager::shareCourseManager();
    manager->downloadCourse(courseWithId(courseId), false, nullptr, nullptr);
    ASSERT_TRUE(waitUntil([&] { return manager->downloadedCourseForCourseid(courseId) != nullptr; }, 30000))
        << "course " << courseId;
}

void DownloadPagesTest::startThrottled(qint64 courseId, int megabytes, qint64 bytesPerSecond)
{
    const QString name = QStringLiteral("pack%1.zip").arg(courseId);
    QList<PackageStore::Entry> entries = PackageStore::sampleEntries(courseId, 1);
    QByteArray lecture(megabytes * 1024 * 1024, Qt::Uninitialized);
    // The buffer starts uninitialized, so every byte is written. The product alone repeats every
    // 256 bytes; the shifted term changes every 512, so byte 0 is 0 and byte 512 is 1.
    for (qsizetype i = 0; i < lecture.size(); ++i)
        lecture[i] = char((i * 131) ^ (i >> 9));
    entries.append({"lecture.bin", lecture});
    packages().addZip(name, entries);
    // The course record names the package's size, as the back end's does.
    if (CourseDevData::Course *course = data().course(courseId))
        course->info.insert(QStringLiteral("pack_size"), QFileInfo(packages().pathOf(name)).size());
    // The rate stays in force after this returns, leaving the transfer running. It must bring over
    // 5% within 30 seconds: about 10.5 KB per second for 6 megabytes.
    packages().switches.bytesPerSecond = bytesPerSecond;
    const auto manager = CourseManager::shareCourseManager();
    manager->downloadCourse(courseWithId(courseId), false, nullptr, nullptr);
    ASSERT_TRUE(waitUntil([&] { return progressOf(courseId) > 0.05f; }, 30000)) << "course " << courseId;
}

void DownloadPagesTest::publishVersion(qint64 courseId, int version)
{
    // The version is part of the file name, so the new package does not take the name
    // startThrottled uses.
    const QString name = QStringLiteral("pack%1v%2.zip").arg(courseId).arg(version);
    QList<PackageStore::Entry> entries = PackageStore::sampleEntries(courseId, version);
    entries.append({"update.bin", QByteArray(3 * 1024 * 1024, char(version))});
    packages().addZip(name, entries);
    CourseDevData::Course *course = data().course(courseId);
    ASSERT_TRUE(course);
    course->info.insert(QStringLiteral("course_version"), QString::number(version));
    course->info.insert(QStringLiteral("pack_url"), QStringLiteral("http://127.0.0.1:18082/training/files/") + name);
    course->info.insert(QStringLiteral("pack_size"), QFileInfo(packages().pathOf(name)).size());
    course->packageVersion = version;
}

void DownloadPagesTest::startUpdate(qint64 courseId)
{
    const auto manager = CourseManager::shareCourseManager();
    // The prompt has to appear before updateCourseRule returns: exactly one more than before, and
    // the last one is answered. The course must already be downloaded.
    const qsizetype asked = prompts.size();
    manager->updateCourseRule(manager->downloadedCourseForCourseid(courseId), nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(prompts.size(), asked + 1);
    prompts.last().onOther();
    ASSERT_TRUE(waitUntil([&] { return manager->isCourseUpdateing(courseId); }, 20000));
}

float DownloadPagesTest::progressOf(qint64 courseId)
{
    return CourseManager::shareCourseManager()->downloadProgressOfCourse(courseWithId(courseId));
}

NavigationController *DownloadPagesTest::show(ViewController *screen)
{
    NavigationController *navigation = embedInNavi(screen);
    m_stage->setRoot(navigation);
    m_stage->settle(0.6);
    return navigation;
}

// Looks only in section 0. A missing cell comes back as null, and cellAt passes that null on, so
// tests assert on the result.
TableViewCell *DownloadPagesTest::laidOutCell(TableView *table, int row)
{
    table->layoutIfNeeded();
    TableViewCell *cell = table->cellForRow(IndexPath{0, row});
    if (cell)
        cell->layoutIfNeeded();
    return cell;
}

void DownloadPagesTest::savePicture(const QString &name)
{
    m_stage->window()->screenshot().save(UiTest::screenFile(name));
}
