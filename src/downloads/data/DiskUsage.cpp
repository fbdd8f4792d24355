/*
 * Measures free space and package sizes in bytes and turns them into the text and bar width of the
 * disk-usage display.
 */
#include "downloads/data/DiskUsage.h"

#include "course/data/records/CourseModel.h"
#include "downloads/data/DownloadRowRules.h"
#include "platform/AppPaths.h"
#include "toolkit/foundation/NumberFileSize.h"

#include <QStorageInfo>

#include <algorithm>

namespace DiskUsage {

qint64 freeBytes(const QString &path)
{
    const QStorageInfo volume(path);
    if (!volume.isValid() || !volume.isReady())
        return -1;
    return volume.bytesFree();
}

qint64 freeDiskSpace()
{
    return freeBytes(AppPaths::documentsDir());
}

qint64 totalPackSize(const QList<std::shared_ptr<CourseModel>> &courses)
{
    qint64 total = 0;
    for (const auto &course : courses) {
        // Null entries are skipped, and an unreadable or negative size adds 0.
        if (course)
            total += DownloadRowRules::bytesOf(course->pack_size);
    }
    return total;
}

QString memoryText(qint64 used, qint64 free)
{
    // Clamping turns the -1 of an unreadable volume into 0 before formatting.
    return QStringLiteral("已下载 %1G  可用空间 %2G")
        .arg(NumberFileSize::B2G(std::max<qint64>(0, used)), NumberFileSize::B2G(std::max<qint64>(0, free)));
}

double usedBarWidth(double trackWidth, qint64 used, qint64 free)
{
    if (free <= 0 || used <= 0 || trackWidth <= 0)
        return 0;
    // A track of 200 with 1 GB used and 4 GB free gives 50; 8 GB used would give 400 and is cut to
    // 200.
    return std::min(trackWidth, trackWidth * double(used) / double(free));
}

} // namespace DiskUsage
