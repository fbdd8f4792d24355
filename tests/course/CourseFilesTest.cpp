/*
 * Exercises the naming, lookup and removal of course files on disk, and the local SQLite database
 * that records them. The path rules come first: a URL or a course id with its version becomes one
 * file name, and unacceptable input yields an empty string. Later tests put real files at the
 * paths the managers return, then check what lookups, saves and deletes make of them. The managers
 * are reached through static calls and shared instances, so the current user, the downloaded list
 * and the default database connection are process-wide state that each test sets up for itself.
 */
#include "CourseFixture.h"

#include "core/model/ObjectArchiver.h"
#include "course/data/CourseStartup.h"
#include "course/data/LocalDatabase.h"
#include "course/data/files/CourseFileManager.h"
#include "course/data/files/DownloadFileManger.h"
#include "toolkit/html5/RemoteFileCachePath.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

void touch(const QString &path)
{
    // Opening a file for writing creates the file but not its parent folders, so these are made
    // first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed assertion here returns from this helper only; the calling test carries on with the
    // failure recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

class CourseFiles : public CourseTest
{
};

} // namespace

TEST_F(CourseFiles, RemoteFilesHaveOneCacheNameSharedWithThePageHost)
{
    DownloadFileManger *files = DownloadFileManger::shareDownloadFileManager();
    const QUrl address(QStringLiteral("http://example.com/files/lesson.pdf"));
    // The name is 32 hex digits, an underscore and the last component of the URL's path. The
    // literal pins the exact result, because a changed scheme would leave files already cached
    // under names that are no longer looked up.
    EXPECT_EQ(DownloadFileManger::filenameFromUrl(address), QStringLiteral("d477e1ab3969d6eb84563d22c7b07373_lesson.pdf"));
    EXPECT_EQ(files->downloadResDir(), m_home.file(QStringLiteral("DowloadRes")));
    EXPECT_TRUE(QFileInfo(files->downloadResDir()).isDir());
    EXPECT_EQ(files->filepathWithUrl(address), RemoteFileCachePath::filePathForUrl(address));

    // Same last component, different addresses: two files with the same ending.
    const QUrl other(QStringLiteral("http://example.com/other/lesson.pdf?v=2"));
    const QRegularExpression shape(QStringLiteral("^[0-9a-f]{32}_lesson\\.pdf$"));
    // The query is not part of the ending: lesson.pdf?v=2 still ends in _lesson.pdf, and only the
    // hex prefix tells the two addresses apart.
    EXPECT_TRUE(shape.match(DownloadFileManger::filenameFromUrl(other)).hasMatch());
    EXPECT_NE(files->filepathWithUrl(address), files->filepathWithUrl(other));

    // The two "check exist" lookups return empty while the file is absent, so they have to run
    // before touch creates it.
    EXPECT_TRUE(files->fileUrlCheckExistWithUrl(address).isEmpty());
    EXPECT_TRUE(files->filepathCheckExistWithUrl(address).isEmpty());
    touch(files->filepathWithUrl(address));
    EXPECT_EQ(files->fileUrlCheckExistWithUrl(address), QUrl::fromLocalFile(files->filepathWithUrl(address)));
    // Nothing was stored for this address, which shows that fileUrlWithUrl only computes the
    // location, unlike the checking variant above.
    EXPECT_EQ(files->fileUrlWithUrl(other), QUrl::fromLocalFile(files->filepathWithUrl(other)));

    EXPECT_TRUE(DownloadFileManger::filenameFromUrl(address, QStringLiteral("b.pdf")).endsWith(QStringLiteral("_b.pdf")));
    // A caller-supplied name holding a slash or a backslash gives no path at all, rather than a
    // cleaned-up one.
    for (const char *unsafe : {"../b.pdf", "a/b.pdf", "a\\b.pdf"})
        EXPECT_TRUE(files->filepathWithUrl(address, QString::fromUtf8(unsafe)).isEmpty()) << unsafe;
    EXPECT_TRUE(files->filepathWithUrl(QUrl()).isEmpty());
}

TEST_F(CourseFiles, PackageNamesNeedADecimalIdAndASafeVersion)
{
    // Each row is id, version and expected name, where an empty name means rejected. Numbers and
    // decimal strings are both accepted, so 12 with "3" and "12" with 3 both give 12_3. The "1\n"
    // row matters because a regular expression ending in $ also matches before a final newline.
    const QList<std::tuple<QVariant, QVariant, QString>> cases = {
        {qint64(12), QStringLiteral("3"), QStringLiteral("12_3")},
        {QStringLiteral("12"), 3, QStringLiteral("12_3")},
        {qint64(12), QStringLiteral("1.0.2"), QStringLiteral("12_1.0.2")},
        {qint64(12), QVariant(), QString()},
        {qint64(12), QString(), QString()},
        {QVariant(), QStringLiteral("3"), QString()},
        {QStringLiteral("../12"), QStringLiteral("3"), QString()},
        {QStringLiteral("abc"), QStringLiteral("3"), QString()},
        {qint64(-5), QStringLiteral("3"), QString()},
        {qint64(12), QStringLiteral("../x"), QString()},
        {qint64(12), QStringLiteral("a/b"), QString()},
        {qint64(12), QStringLiteral("a\\b"), QString()},
        {qint64(12), QStringLiteral("1\n"), QString()},
    };
    for (const auto &[id, version, name] : cases) {
        EXPECT_EQ(CourseFileManager::zipNameForCourseID(id, version), name) << id.toString().toStdString() << " "
                                                                            << version.toString().toStdString();
        EXPECT_EQ(CourseFileManager::courseDirName(id, version), name);
    }
    EXPECT_EQ(CourseFileManager::courseJsonNameInUnzipDir(), QStringLiteral("CourseDetailJson"));
}

TEST_F(CourseFiles, TheFoldersFollowThePinnedUserAcrossLogins)
{
    // No user is handed to setupCurrentUser before the checks on li and wang, so the logins
    // themselves have to switch the folders.
    installCourseHooks();
    const auto li = loginLi();
    EXPECT_EQ(CourseFileManager::currentUser(), li);
    EXPECT_EQ(CourseFileManager::dirForZips(), li->userZipDir());
    EXPECT_EQ(CourseFileManager::dirForUnzipsWithCourseId(12, QStringLiteral("3")),
              QDir(li->userUnzipDir()).filePath(QStringLiteral("12_3")));
    EXPECT_EQ(CourseFileManager::dirForResumeWithCourseId(12, QStringLiteral("3")),
              QDir(li->userResumeDir()).filePath(QStringLiteral("12_3")));
    EXPECT_TRUE(CourseFileManager::dirForZipsWithCourseId(12, QStringLiteral("..")).isEmpty());

    logout(li);
    const auto wang = loginWang();
    EXPECT_EQ(CourseFileManager::currentUser(), wang);
    logout(wang);
    EXPECT_EQ(CourseFileManager::currentUser(), wang) << "a logout keeps the last user's folders";
    // A null user is ignored, so the folder functions keep a user to work with.
    CourseFileManager::setupCurrentUser(nullptr);
    EXPECT_EQ(CourseFileManager::currentUser(), wang);
}

TEST_F(CourseFiles, LooksUpStoresAndDeletesOneVersion)
{
    CourseFileManager::setupCurrentUser(loginLi());
    const QString folder = CourseFileManager::dirForUnzipsWithCourseId(12, QStringLiteral("3"));
    touch(folder + QStringLiteral("/10101.mp4"));
    EXPECT_EQ(CourseFileManager::getFileUrlWithFileName(QStringLiteral("10101.mp4"), 12, QStringLiteral("3")),
              QUrl::fromLocalFile(folder + QStringLiteral("/10101.mp4")));
    EXPECT_TRUE(CourseFileManager::getFileUrlWithFileName(QStringLiteral("10102.pdf"), 12, QStringLiteral("3")).isEmpty());
    // This file really exists one level above the 12_3 folder, so the empty result below comes
    // from refusing the name and not from a missing file.
    touch(CourseFileManager::dirForUnzips() + QStringLiteral("/secret.txt"));
    EXPECT_TRUE(CourseFileManager::getFileUrlWithFileName(QStringLiteral("../secret.txt"), 12, QStringLiteral("3")).isEmpty());

    // The course record goes into the folder of the newest downloaded version.
    auto course = CourseModel::create();
    course->course_id = qint64(12);
    course->course_version = QStringLiteral("3");
    course->course_name = QStringLiteral("安全生产");
    CourseManager::shareCourseManager()->arrCoursesDownloaded = {course};
    ASSERT_TRUE(CourseFileManager::saveCourseDataToJsonInUnzip(course));
    const auto stored = ObjectArchiver::readFile(folder + QStringLiteral("/CourseDetailJson"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->value(QStringLiteral("course_name")).toString(), QStringLiteral("安全生产"));
    // A record of another version than the downloaded one makes its own folder but cannot
    // be written until the downloaded version's folder exists.
    auto newer = CourseModel::create();
    newer->course_id = qint64(13);
    newer->course_version = QStringLiteral("5");
    auto older = CourseModel::create();
    older->course_id = qint64(13);
    older->course_version = QStringLiteral("4");
    // Course 13 is listed as downloaded in version 4. Saving version 5 therefore creates 13_5 but
    // aims the record at 13_4, which does not exist, and returns false.
    CourseManager::shareCourseManager()->arrCoursesDownloaded = {course, older};
    EXPECT_FALSE(CourseFileManager::saveCourseDataToJsonInUnzip(newer));
    EXPECT_TRUE(QFileInfo(CourseFileManager::dirForUnzipsWithCourseId(13, QStringLiteral("5"))).isDir());

    // Deleting a version whose unpacked folder is gone still removes its archive and resume data.
    const QString archive = CourseFileManager::dirForZipsWithCourseId(12, QStringLiteral("2"));
    const QString resume = CourseFileManager::dirForResumeWithCourseId(12, QStringLiteral("2"));
    touch(archive);
    touch(resume);
    EXPECT_TRUE(CourseFileManager::deleteCourse(12, QStringLiteral("2")));
    EXPECT_FALSE(QFile::exists(archive));
    EXPECT_FALSE(QFile::exists(resume));
    // The opposite case to version 2: the unpacked folder exists, while this test made no archive
    // or resume data for it, and the delete still reports success.
    EXPECT_TRUE(CourseFileManager::deleteCourse(12, QStringLiteral("3")));
    EXPECT_FALSE(QFileInfo::exists(folder));
    // A name that would leave the folders deletes nothing.
    EXPECT_FALSE(CourseFileManager::deleteCourse(QStringLiteral(".."), QStringLiteral("unzip_res")));
    EXPECT_TRUE(QFile::exists(CourseFileManager::dirForUnzips() + QStringLiteral("/secret.txt")));
}

// The app names where its database lives at start-up and opens it later: nothing exists until
// the first use, which makes the file (owner-only) with its tables; without a location and
// without a connection there is no database to give.
TEST_F(CourseFiles, TheDefaultDatabaseIsMadeAtItsFirstUse)
{
    const QString path = m_home.file(QStringLiteral("HRB.sqlite"));
    // Starts without a default connection, since the checks below depend on none being registered.
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
    {
        LocalDatabase::setDefaultLocation(QString());
        EXPECT_FALSE(LocalDatabase::openDefault().isValid());
        EXPECT_FALSE(QSqlDatabase::contains());

        LocalDatabase::setDefaultLocation(path);
        EXPECT_FALSE(QSqlDatabase::contains()) << "naming the location opens nothing";
        EXPECT_FALSE(QFile::exists(path));
        // The handle lives inside this block because Qt requires every QSqlDatabase copy to be
        // gone before removeDatabase is called on its connection.
        QSqlDatabase database = LocalDatabase::openDefault();
        ASSERT_TRUE(database.isOpen());
        EXPECT_EQ(database.databaseName(), path);
        EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        EXPECT_TRUE(database.tables().contains(QStringLiteral("CDDownloadTask")));
        EXPECT_EQ(LocalDatabase::openDefault().connectionName(), database.connectionName()) << "one connection";
        database.close();
    }
    // The location is static and would otherwise carry over into later tests in the same process.
    LocalDatabase::setDefaultLocation(QString());
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

TEST_F(CourseFiles, TheUrlMappingListsTheCoursesCachedFilesFromTheLocalDatabase)
{
    {
        // Without a connection name this registers the default connection, which matters because
        // urlMapping is called below without being given a database.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        database.setDatabaseName(m_home.file(QStringLiteral("HRB.sqlite")));
        ASSERT_TRUE(database.open());
        ASSERT_TRUE(LocalDatabase::migrate(database));
        ASSERT_TRUE(LocalDatabase::migrate(database)) << "a second run finds nothing to do";
        QSqlQuery query(database);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version")) && query.next());
        EXPECT_EQ(query.value(0).toInt(), LocalDatabase::schemaVersion());
        // The first row belongs to course 12 and gets a cached file, the second belongs to it but
        // has none, and the third is cached but belongs to course 13.
        const QList<QStringList> rows = {
            {QStringLiteral("12"), QStringLiteral("http://example.com/a/ex1.json")},
            {QStringLiteral("12"), QStringLiteral("http://example.com/a/missing.json")},
            {QStringLiteral("13"), QStringLiteral("http://example.com/a/other.json")},
        };
        for (const QStringList &row : rows) {
            query.prepare(QStringLiteral("INSERT INTO CourseFileModel (course_id, file_url, file_name) VALUES (?, ?, ?)"));
            query.addBindValue(row.at(0));
            query.addBindValue(row.at(1));
            query.addBindValue(QStringLiteral("f"));
            ASSERT_TRUE(query.exec());
        }
        DownloadFileManger *files = DownloadFileManger::shareDownloadFileManager();
        touch(files->filepathWithUrl(QUrl(rows.at(0).at(1))));
        touch(files->filepathWithUrl(QUrl(rows.at(2).at(1))));

        auto course = CourseModel::create();
        course->course_id = qint64(12);
        // Only ex1.json passes both conditions, so the map has one entry, from the remote address
        // to the local path. The id was stored from the string "12" yet matches the numeric 12.
        EXPECT_EQ(course->urlMapping(),
                  (QVariantMap{{rows.at(0).at(1), files->filepathWithUrl(QUrl(rows.at(0).at(1)))}}));
        // Course 14 has no rows, which gives an empty map.
        course->course_id = qint64(14);
        EXPECT_TRUE(course->urlMapping().isEmpty());
        database.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}
