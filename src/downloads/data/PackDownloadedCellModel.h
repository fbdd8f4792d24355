#pragma once

#include "downloads/data/DownloadRowRules.h"
#include "downloads/data/PackDownloadCellModel.h"

#include <QString>

class CourseManager;

// A downloaded package on the download manager page.
class PackDownloadedCellModel final : public PackDownloadCellModel
{
public:
    PackDownloadedCellModel(const CourseManager &manager, const CourseModel::Ptr &course, const CourseUpdateInfoPtr &info);
    // `updating`: the course's downloaded copy is being replaced by an update.
    PackDownloadedCellModel(const CourseModel::Ptr &course, const CourseUpdateInfoPtr &info, bool updating);

    QString coverUrl;
    QString title;
    qint64 currentSize = 0;
    // The server has a newer, built package.
    bool needUpdate = false;
    // The update of this course is already being downloaded.
    bool updating = false;
    // The server no longer offers the course.
    bool invalide = false;

    // The update button and its label show only for a valid course whose newer package is
    // not being fetched yet.
    bool offersUpdate() const { return needUpdate && !updating && !invalide; }
};
