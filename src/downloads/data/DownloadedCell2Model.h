#pragma once

#include "downloads/data/DownloadRowRules.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class CourseManager;

// A row of the downloaded tab: a downloaded course with what the version check said of it.
class DownloadedCell2Model final
{
public:
    using Ptr = std::shared_ptr<DownloadedCell2Model>;

    DownloadedCell2Model(const CourseManager &manager, const CourseModel::Ptr &course, const CourseUpdateInfoPtr &info);

    QVariant courseId;
    QString coverUrl;
    QString title;
    qint64 currentSize = 0;
    // The server's newest package size; none without update information.
    std::optional<qint64> newlySize;
    bool needUpdate = false;
    bool updating = false;
    bool invalide = false;
    bool isLast = false;
};
