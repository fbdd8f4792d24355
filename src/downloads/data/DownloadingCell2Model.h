#pragma once

#include "course/data/records/CourseModel.h"

#include <QString>
#include <QVariant>

#include <memory>

class CourseManager;

// A row of the downloading tab: a course of the downloading list as it stands now.
class DownloadingCell2Model final
{
public:
    using Ptr = std::shared_ptr<DownloadingCell2Model>;

    DownloadingCell2Model(const CourseManager &manager, const CourseModel::Ptr &course);

    QVariant courseId;
    QString coverUrl;
    QString title;
    qint64 totalSize = 0;
    float progress = 0;
    // DownloadRowRules::DownloadingState.
    int state = 0;
    bool isLast = false;
};
