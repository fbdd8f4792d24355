#pragma once

#include <QString>

#include <QList>

#include <memory>

class CourseModel;

// The disk-usage bar of the download manager page: the downloaded packages against the free
// space of the documents folder's volume.
namespace DiskUsage {

// All free bytes of the volume that holds `path` (also the blocks kept for privileged users);
// -1 when the volume cannot be read.
qint64 freeBytes(const QString &path);
// The free bytes of the documents folder's volume.
qint64 freeDiskSpace();
// The sum of the package sizes.
qint64 totalPackSize(const QList<std::shared_ptr<CourseModel>> &courses);
// "已下载 1.50G  可用空间 6.00G"; an unreadable free space reads 0.00.
QString memoryText(qint64 used, qint64 free);
// The width of the used part of a track: used ÷ free of it, clipped to the track, and 0 when
// the free space is 0 or unknown.
double usedBarWidth(double trackWidth, qint64 used, qint64 free);

} // namespace DiskUsage
