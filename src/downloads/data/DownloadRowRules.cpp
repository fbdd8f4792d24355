#include "downloads/data/DownloadRowRules.h"

#include "course/data/CourseIds.h"
#include "course/data/CourseManager.h"
#include "course/data/CourseVersion.h"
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
        if (!std::isfinite(number) || std::abs(number) > 9.0e18)
            return std::nullopt;
        return qint64(number);
    }
    case QMetaType::QString: {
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
    return remote && packStatus && *packStatus != 0 && *remote > versionNumber(course->course_version);
}

bool isInvalid(const CourseUpdateInfoPtr &info)
{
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
    if (totalSize <= 0 || !(progress > 0.0f))
        return 0;
    const double arrived = double(totalSize) * std::min(1.0, double(progress));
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
    return CourseVersion::integerValue(courseVersion);
}

} // namespace DownloadRowRules
