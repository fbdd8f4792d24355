/*
 * Checks what CourseManager answers from its download lists, and how course versions compare. The
 * tests build courses with record() and put them straight into the manager's public lists, so no
 * request or download runs. Each test of the lists makes its own manager and so starts without the
 * other's courses.
 */
#include "course/data/CourseManager.h"
#include "course/data/CourseVersion.h"

#include <gtest/gtest.h>

namespace {

// The default packStatus of 1 is the value the update check needs before it offers a package.
CourseModel::Ptr record(const QVariant &id, const QString &version, qint64 state, qint64 packStatus = 1)
{
    auto course = CourseModel::create();
    course->course_id = id;
    course->course_version = version;
    course->downloadState = state;
    course->pack_status = packStatus;
    return course;
}

} // namespace

TEST(DownloadLists, QueriesDuringAnUpdateAndByIdsOfEitherForm)
{
    auto manager = CourseManager::create();
    // Course 12 is in both lists, as during an update: version 3 is installed while version 4
    // arrives. Its id is an integer in one record and a double in the other, and text in some
    // queries, so ids have to match by value.
    const auto older = record(qint64(12), "3", CourseModel::Updating);
    const auto newer = record(12.0, "4", CourseModel::Downloading);
    const auto paused = record(QStringLiteral("13"), "1", CourseModel::Paused);
    manager->arrCoursesDownloaded = {older};
    manager->arrCoursesDownloading = {newer, paused};
    manager->arrCoursesDownload = {qint64(13), qint64(12)};

    EXPECT_TRUE(manager->isCourseUpdateing(QStringLiteral("12")));
    // The id decides and not the record: newer counts as downloaded because older, also 12, is in
    // that list.
    EXPECT_TRUE(manager->isCourseDownloaded(newer));
    EXPECT_TRUE(manager->isCourseDownloading(older));
    EXPECT_TRUE(manager->isCourseDownloadingDownload(older));
    EXPECT_FALSE(manager->isCourseDownloadingPause(older));
    EXPECT_TRUE(manager->isCourseDownloadingPause(record(qint64(13), "", 0)));
    // "013" matches 13 as a number, whereas "12a" below finds nothing.
    EXPECT_TRUE(manager->ifCourseInLocal(record(QStringLiteral("013"), "", 0)));
    EXPECT_TRUE(manager->isDownloading());
    EXPECT_EQ(manager->activelyDownloadingCourses(), QList<CourseModel::Ptr>{newer});
    EXPECT_EQ(manager->downloadedCourseForCourseid(QStringLiteral("12")), older);
    EXPECT_EQ(manager->downloadingCourseForCourseid(qint64(13)), paused);
    EXPECT_FALSE(manager->downloadedCourseForCourseid(QStringLiteral("12a")));
    EXPECT_TRUE(manager->existInDownload(QStringLiteral("12")));
    EXPECT_FALSE(manager->existInDownload(qint64(14)));
    EXPECT_EQ(manager->newestLocalCourseVersion(qint64(12)), QStringLiteral("3"));
    EXPECT_EQ(manager->newestDownloadingVersion(qint64(12)), QStringLiteral("4"));
    EXPECT_TRUE(manager->newestLocalCourseVersion(qint64(13)).isNull());

    auto ware = CourseWareModel::create();
    ware->node_id = QStringLiteral("n7");
    auto chapter = ChapterModel::create();
    chapter->chapter_node_list = {ware};
    // The first chapter is empty, so the search has to go on to the second to find the node.
    older->arrCourseChapter = {ChapterModel::create(), chapter};
    EXPECT_EQ(manager->courseWareInDownloadedCourseForCourseId(qint64(12), QStringLiteral("n7")), ware);
    EXPECT_FALSE(manager->courseWareInDownloadedCourseForCourseId(qint64(13), QStringLiteral("n7")));

    paused->downloadState = CourseModel::SystemPaused;
    newer->downloadState = CourseModel::Paused;
    // Both downloads are paused now. The older record still says Updating, but that alone doesn't
    // count as downloading.
    EXPECT_FALSE(manager->isDownloading());
}

TEST(DownloadLists, AServerRecordNeedsAnUpdateOnlyWhenNewerThanBothLocalCopies)
{
    auto manager = CourseManager::create();
    manager->arrCoursesDownloaded = {record(qint64(5), "3", CourseModel::Downloaded)};
    struct Case
    {
        const char *what;
        QString remoteVersion;
        qint64 packStatus;
        QString downloadingVersion;
        bool expected;
    };
    // In the last row 3.9 is cut to 3 and so isn't newer than the local 3.
    const Case cases[] = {
        {"newer, package ready", "4", 1, {}, true},
        {"newer, package not ready", "4", 0, {}, false},
        {"newer, already downloading it", "4", 1, "4", false},
        {"newer than the download too", "5", 1, "4", true},
        {"same", "3", 1, {}, false},
        {"integer part only", "3.9", 1, {}, false},
    };
    for (const Case &c : cases) {
        manager->arrCoursesDownloading.clear();
        // An empty initializer makes a null string, which means no download is under way in that
        // row.
        if (!c.downloadingVersion.isNull())
            manager->arrCoursesDownloading = {record(qint64(5), c.downloadingVersion, CourseModel::Downloading)};
        EXPECT_EQ(manager->isRemoteCourseNeedToUpdate(record(qint64(5), c.remoteVersion, 0, c.packStatus)), c.expected)
            << c.what;
    }
    // Course 6 has no local copy, so even version 9 is no update.
    EXPECT_FALSE(manager->isRemoteCourseNeedToUpdate(record(qint64(6), "9", 0)));
}

TEST(DownloadLists, DottedVersionsCompareNumberByNumber)
{
    // Parts compare as numbers, so 10 beats 9, and a missing part counts as 0, which makes 1.0
    // equal to 1.
    EXPECT_EQ(CourseVersion::compare("1.10", "1.9"), 1);
    EXPECT_EQ(CourseVersion::compare("1.0", "1"), 0);
    EXPECT_EQ(CourseVersion::compare("1.0.1", "1.0"), 1);
    EXPECT_EQ(CourseVersion::compare("2", "10"), -1);
    EXPECT_EQ(CourseVersion::integerValue("12.3"), 12);
    EXPECT_EQ(CourseVersion::integerValue("abc"), 0);
}
