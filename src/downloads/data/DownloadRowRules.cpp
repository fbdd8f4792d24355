/*
 * Turns course records, update information and task progress into the states, flags and sizes the
 * row models show. Server and record values pass through integerOf(), which yields nothing for
 * unreadable input, and each rule picks its own fallback: no update, not invalid, or 0 bytes.
 * Local version texts go through versionNumber() instead, which always gives a number. The
 * functions keep no rows of their own; live state comes from the course manager and the task
 * registry.
 */
#include "downloads/data/DownloadRowRules.h"

#include "course/data/CourseIds.h"
#include "course/data/CourseManager.h"
#include "course/data/CourseVersion.h"
#include "course/data/download/CourseResDownloadTask.h"
#include "course/data/download/DownloadTaskManager.h"
#include "core/session/UserModel.h"
#include "toolkit/foundation/NumberFileSize.h"

#include <QRegularExpression>

#include <algorithm>

#include <cmath>

namespace DownloadRowRules {

int downloadingState(const CourseManager &manager, const CourseModel::Ptr &course)
{
    if (manager.isCourseDownloadingPause(course))
        return Paused;
    if (manager.isCourseWaiting(course))
        return Waiting;
    return Downloading;
}

int downloadingState(bool pausedByUser, float progress)
{
    if (pausedByUser)
        return Paused;
    return progress == 0.0f ? Waiting : Downloading;
}

QHash<QString, float> taskProgress()
{
    QHash<QString, float> progress;
    DownloadTaskManager *registry = DownloadTaskManager::shareDownloadMgr();
    const auto user = registry->currentDownloadingUser();
    // With no downloading user the map is empty, so a lookup with value() reads progress 0.
    if (!user)
        return progress;
    for (const CourseResDownloadTask::Ptr &task : registry->courseTasks()) {
        const QString key = progressKey(CourseIds::key(task->course_id), task->version);
        // insert() would overwrite, so the contains() test is what lets the first task win when
        // two share an id and version.
        if (task->username == user->username && !progress.contains(key))
            progress.insert(key, float(task->downloadProgress()));
    }
    return progress;
}

QString progressKey(const QString &courseKey, const QString &version)
{
    // The separator keeps pairs apart: id "1" with version "23" and id "12" with version "3" would
    // otherwise share the key "123".
    return courseKey + QLatin1Char('\n') + version;
}

std::optional<qint64> integerOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // The bound lies just under the qint64 limit of about 9.22e18, since casting a larger
        // double, an infinity or a NaN is undefined. The cast below drops the fraction: -2.7
        // becomes -2.
        if (!std::isfinite(number) || std::abs(number) > 9.0e18)
            return std::nullopt;
        return qint64(number);
    }
    case QMetaType::QString: {
        // At most 18 digits are captured, which always fit a qint64, so the conversion cannot
        // overflow. " -7b" gives -7.
        static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?\\d{1,18})"));
        const QRegularExpressionMatch match = leading.match(value.toString());
        if (!match.hasMatch())
            return std::nullopt;
        return match.captured(1).toLongLong();
    }
    default:
        return std::nullopt;
    }
}

bool needsUpdate(const CourseModel::Ptr &course, const CourseUpdateInfoPtr &info)
{
    if (!course || !info)
        return false;
    const std::optional<qint64> remote = integerOf(info->version);
    const std::optional<qint64> packStatus = integerOf(info->packStatus);
    // Compared as numbers, so remote "12" beats local "9", which a text comparison would get
    // wrong. If either server value is unreadable the answer is false.
    return remote && packStatus && *packStatus != 0 && *remote > versionNumber(course->course_version);
}

bool isInvalid(const CourseUpdateInfoPtr &info)
{
    // Missing information or an unreadable status leaves the course valid; only a readable status
    // other than 0 marks it invalid.
    const std::optional<qint64> status = info ? integerOf(info->courseStatus) : std::nullopt;
    return status && *status != 0;
}

CourseUpdateInfoPtr findUpdateInfo(const CourseUpdateInfoList &infos, const QVariant &courseId)
{
    for (const CourseUpdateInfoPtr &info : infos) {
        if (info && CourseIds::same(info->courseId, courseId))
            return info;
    }
    return nullptr;
}

qint64 bytesOf(const QVariant &size)
{
    return std::max<qint64>(0, integerOf(size).value_or(0));
}

qint64 downloadedBytes(qint64 totalSize, float progress)
{
    // Written as a negated "greater than" so that a NaN progress also ends here.
    if (totalSize <= 0 || !(progress > 0.0f))
        return 0;
    const double arrived = double(totalSize) * std::min(1.0, double(progress));
    // 1000 bytes at 0.25 give 250, and a progress of 1.2 counts as 1.0. The outer min keeps double
    // rounding of very large sizes from exceeding the total.
    return std::min<qint64>(totalSize, qint64(std::llround(arrived)));
}

QString megabytes(qint64 bytes)
{
    // Below 16 MiB the single-precision figure is exact; above it a double keeps the tenths
    // right for packages of any size.
    if (bytes < (qint64(1) << 24))
        return NumberFileSize::B2M(double(bytes));
    return QString::asprintf("%.1f", double(bytes) / 1024.0 / 1024.0);
}

qint64 versionNumber(const QString &courseVersion)
{
    // As CourseVersion::integerValue reads it, without its copies: every row asks once a second.
    qsizetype at = 0;
    // Skips leading spaces, takes one optional sign, then reads digits up to the first other
    // character: "2.1" gives 2, "-3" gives -3, and a text without leading digits gives 0.
    const qsizetype size = courseVersion.size();
    while (at < size && courseVersion.at(at).isSpace())
        ++at;
    bool negative = false;
    if (at < size && (courseVersion.at(at) == QLatin1Char('-') || courseVersion.at(at) == QLatin1Char('+')))
        negative = courseVersion.at(at++) == QLatin1Char('-');
    qint64 value = 0;
    qsizetype digits = 0;
    for (; at < size && courseVersion.at(at) >= QLatin1Char('0') && courseVersion.at(at) <= QLatin1Char('9'); ++at, ++digits) {
        // A nineteenth digit could overflow the sum, so longer numbers are left to CourseVersion.
        if (digits == 18)
            return CourseVersion::integerValue(courseVersion);
        value = value * 10 + (courseVersion.at(at).unicode() - '0');
    }
    return negative ? -value : value;
}

} // namespace DownloadRowRules
