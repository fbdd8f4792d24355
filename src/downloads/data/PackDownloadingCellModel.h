#pragma once

#include "course/data/records/CourseModel.h"
#include "downloads/data/PackDownloadCellModel.h"

#include <QString>

class CourseManager;

// A package being downloaded on the download manager page.
class PackDownloadingCellModel final : public PackDownloadCellModel
{
public:
    PackDownloadingCellModel(const CourseManager &manager, const CourseModel::Ptr &course);
    // From facts the caller read already: the task's progress and whether the user paused it.
    PackDownloadingCellModel(const CourseModel::Ptr &course, float progress, bool pausedByUser);

    QString coverUrl;
    QString title;
    qint64 totalSize = 0;
    float progress = 0;
    // DownloadRowRules::DownloadingState: 2 downloading, 3 paused by the user, 7 waiting.
    int state = 0;
};
