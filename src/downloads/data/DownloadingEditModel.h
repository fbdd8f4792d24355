#pragma once

#include "course/data/records/CourseModel.h"
#include "downloads/data/DownloadEditModel.h"

class CourseManager;

// A course of the downloading list on the edit screen.
class DownloadingEditModel final : public DownloadEditModel
{
public:
    DownloadingEditModel(const CourseManager &manager, const CourseModel::Ptr &course);

    QString coverUrl;
    QString title;
    qint64 totalSize = 0;
    float progress = 0;
    int state = 0;
};
