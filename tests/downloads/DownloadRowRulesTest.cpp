/*
 * Pins down the pure rules behind the download rows and the disk usage bar, with no server or
 * window. Update answers are built from JSON text, so the rules meet the loose types a service can
 * send. Sizes and widths are checked against figures worked out by hand, including empty, very
 * large and unreadable cases.
 */
#include "downloads/data/DiskUsage.h"
#include "downloads/data/DownloadRowRules.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// An update answer row as the service's JSON gives it.
CourseUpdateInfoPtr infoFromJson(const char *json)
{
    auto info = std::make_shared<CourseUpdateInfoModel>();
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    // toVariant keeps the JSON type, so a string, list or boolean reaches the rule unconverted. A
    // key that is absent gives an invalid variant.
    info->courseId = object.value(QStringLiteral("course_id")).toVariant();
    info->version = object.value(QStringLiteral("version")).toVariant();
    info->packStatus = object.value(QStringLiteral("status")).toVariant();
    info->courseStatus = object.value(QStringLiteral("course_status")).toVariant();
    info->size = object.value(QStringLiteral("size")).toVariant();
    return info;
}

CourseModel::Ptr localCourse(const QString &version)
{
    auto course = CourseModel::create();
    course->course_id = qint64(7);
    course->course_version = version;
    return course;
}

} // namespace

// The update offer and the invalid mark read the server's numbers as integers, and anything
// that is not one offers nothing.
TEST(DownloadRowRules, UpdateAndInvalidFollowTheServersIntegers)
{
    struct Case
    {
        const char *local;
        const char *json;
        bool update;
        bool invalid;
    };
    // An update needs a server version above the local one and a status of 1. "9" against "10"
    // must compare as numbers, since as text "10" sorts first. The invalid mark is independent:
    // the sixth row is both updatable and invalid.
    const Case cases[] = {
        {"1", R"({"version": 2, "status": 1, "course_status": 0})", true, false},
        {"9", R"({"version": "10", "status": "1"})", true, false},
        {"1", R"({"version": 1, "status": 1})", false, false},
        {"3", R"({"version": 2, "status": 1})", false, false},
        {"1", R"({"version": 2, "status": 0})", false, false},
        {"1", R"({"version": 2, "status": 1, "course_status": 1})", true, true},
        {"1", R"({"version": null, "status": null, "course_status": null})", false, false},
        {"1", R"({"version": [2], "status": {"a": 1}, "course_status": "无"})", false, false},
        {"1", R"({"version": true, "status": 1, "course_status": false})", false, false},
        {"2.5", R"({"version": "3.0", "status": 1})", true, false},
    };
    for (const Case &c : cases) {
        const CourseUpdateInfoPtr info = infoFromJson(c.json);
        EXPECT_EQ(DownloadRowRules::needsUpdate(localCourse(QString::fromLatin1(c.local)), info), c.update) << c.json;
        EXPECT_EQ(DownloadRowRules::isInvalid(info), c.invalid) << c.json;
    }
    // A course with no answer at all is neither updatable nor invalid.
    EXPECT_FALSE(DownloadRowRules::needsUpdate(localCourse(QStringLiteral("1")), nullptr));
    EXPECT_FALSE(DownloadRowRules::isInvalid(nullptr));
}

TEST(DownloadRowRules, FindsTheFirstAnswerOfACourseByItsIntegerId)
{
    // "0104" and 104 are the same integer, so both rows match and the earlier one wins, giving
    // version 3 rather than 9. The id searched for may itself be a number or a string.
    const CourseUpdateInfoList infos{infoFromJson(R"({"course_id": "0104", "version": 3})"),
                                     infoFromJson(R"({"course_id": 104, "version": 9})")};
    ASSERT_TRUE(DownloadRowRules::findUpdateInfo(infos, qint64(104)));
    EXPECT_EQ(DownloadRowRules::findUpdateInfo(infos, QStringLiteral("104"))->version.toInt(), 3);
    EXPECT_FALSE(DownloadRowRules::findUpdateInfo(infos, qint64(105)));
}

// The downloaded figure is the 64-bit size times the progress: right for ordinary packages,
// for an empty one and past 2 GiB.
TEST(DownloadRowRules, MegabytesArrivedOfAPackage)
{
    struct Case
    {
        qint64 size;
        float progress;
        const char *arrived;
        const char *whole;
    };
    // 52428800 bytes are 50 MiB, and a quarter of that is 12.5. Half of 3 GiB is 1536 MiB, from a
    // size a signed 32-bit integer cannot hold.
    const Case cases[] = {
        {10 * 1024 * 1024, 0.5f, "5.0", "10.0"},
        {52428800, 0.25f, "12.5", "50.0"},
        {1572864, 1.0f, "1.5", "1.5"},
        {0, 0.7f, "0.0", "0.0"},
        {3LL * 1024 * 1024 * 1024, 0.5f, "1536.0", "3072.0"},
        {5LL * 1024 * 1024 * 1024, 0.0f, "0.0", "5120.0"},
    };
    for (const Case &c : cases) {
        const qint64 arrived = DownloadRowRules::downloadedBytes(c.size, c.progress);
        EXPECT_EQ(DownloadRowRules::megabytes(arrived), QLatin1String(c.arrived)) << c.size;
        EXPECT_EQ(DownloadRowRules::megabytes(c.size), QLatin1String(c.whole)) << c.size;
    }
}

TEST(DiskUsage, TheBarAndItsLabel)
{
    constexpr qint64 gib = 1024LL * 1024 * 1024;
    EXPECT_EQ(DiskUsage::memoryText(gib * 3 / 2, 6 * gib), QStringLiteral("已下载 1.50G  可用空间 6.00G"));
    // The bar is measured against free space alone: 300 × 1.5 / 6 = 75. Against downloaded plus
    // free it would be 60.
    EXPECT_DOUBLE_EQ(DiskUsage::usedBarWidth(300, gib * 3 / 2, 6 * gib), 75);
    // An unreadable volume reads 0.00, never -0.00, and leaves the bar empty.
    EXPECT_EQ(DiskUsage::memoryText(gib, -1), QStringLiteral("已下载 1.00G  可用空间 0.00G"));
    // Free space of -1 or 0 gives an empty bar, so neither a negative width nor a division by zero
    // comes out.
    EXPECT_DOUBLE_EQ(DiskUsage::usedBarWidth(300, gib, -1), 0);
    EXPECT_DOUBLE_EQ(DiskUsage::usedBarWidth(300, gib, 0), 0);
    // More downloaded than free stays inside the track.
    EXPECT_DOUBLE_EQ(DiskUsage::usedBarWidth(300, 8 * gib, 2 * gib), 300);
    EXPECT_GT(DiskUsage::freeBytes(QDir::tempPath()), 0);
    // A path that does not exist yields -1, the same value the text and bar checks above use for
    // an unreadable volume.
    EXPECT_EQ(DiskUsage::freeBytes(QStringLiteral("/no/such/volume/here")), -1);
}
