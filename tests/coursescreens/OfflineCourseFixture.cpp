/*
 * Builds on the player stage so that one course already counts as downloaded: its record is read
 * from JSON, its chapters are attached, the package files are copied into the course's unzip
 * folder, and the course is registered with the shared manager. The path helpers need a loaded
 * record first, because the folder depends on the version it holds.
 */
#include "OfflineCourseFixture.h"

#include "core/model/JRNJSONAdapter.h"
#include "course/data/CourseManager.h"
#include "course/data/files/CourseFileManager.h"
#include "course/data/files/DownloadFileManger.h"
#include "course/data/requests/ChapterDownloadModel.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kFixtures = QStringLiteral(LUMORA_FIXTURES_DIR);

void copyInto(const QString &from, const QString &to)
{
    // QFile::copy refuses to overwrite, so a file left at the target has to go first; removing a
    // missing file merely returns false.
    QFile::remove(to);
    EXPECT_TRUE(QFile::copy(from, to)) << from.toStdString();
    // The copy takes over the fixture's permissions, which may be read-only; owner write lets a
    // later run remove or replace it.
    QFile(to).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

void OfflineCourseTest::SetUp()
{
    PlayerTest::SetUp();
    QFile file(kFixtures + QStringLiteral("/offline-course/record.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject record = QJsonDocument::fromJson(file.readAll()).object();
    m_offline = JRNJSONAdapter::modelOfClass<CourseModel>(record.value(QStringLiteral("course")));
    ASSERT_TRUE(m_offline);
    // The adapter hands back base pointers, and a cast that fails would append a null chapter
    // without stopping the test.
    for (const ModelPtr &chapter : JRNJSONAdapter::modelsOfClass(ModelClass::of<ChapterDownloadModel>(),
                                                                  record.value(QStringLiteral("chapters")).toArray()))
        m_offline->arrCourseChapter.append(std::dynamic_pointer_cast<ChapterModel>(chapter));

    const QString folder = CourseFileManager::dirForUnzipsWithCourseId(kOffline, m_offline->course_version);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QDir package(kFixtures + QStringLiteral("/offline-course/unzip_res/901_3"));
    for (const QString &name : package.entryList(QDir::Files))
        copyInto(package.filePath(name), QDir(folder).filePath(name));
    copyInto(kFixtures + QStringLiteral("/tiny.mp4"), QDir(folder).filePath(QStringLiteral("90101.mp4")));
    copyInto(kFixtures + QStringLiteral("/tiny.mp3"), QDir(folder).filePath(QStringLiteral("90105.mp3")));

    const auto manager = CourseManager::shareCourseManager();
    manager->arrCoursesDownloaded.append(m_offline);
    manager->arrCoursesDownload.prepend(kOffline);
}

QString OfflineCourseTest::packageFile(const QString &name) const
{
    return QDir(CourseFileManager::dirForUnzipsWithCourseId(kOffline, m_offline->course_version)).filePath(name);
}

QString OfflineCourseTest::placeInCache(const QUrl &url) const
{
    DownloadFileManger *cache = DownloadFileManger::shareDownloadFileManager();
    cache->createRootDirectoryIfNeed();
    const QString path = cache->filepathWithUrl(url);
    copyInto(kFixtures + QStringLiteral("/offline-course/DowloadRes/lecture.pdf"), path);
    return path;
}
