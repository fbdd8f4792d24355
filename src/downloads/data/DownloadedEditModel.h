/*
 * Extends the shared edit row with the sizes and flags that DownloadedEditCellModel later copies
 * for drawing.
 */
#pragma once

#include "downloads/data/DownloadEditModel.h"
#include "downloads/data/DownloadRowRules.h"

// A downloaded course on the edit screen.
class DownloadedEditModel final : public DownloadEditModel
{
public:
    DownloadedEditModel(const CourseModel::Ptr &course, const CourseUpdateInfoPtr &info);

    QString coverUrl;
    QString title;
    qint64 currentSize = 0;
    qint64 newlySize = 0;
    bool needUpdate = false;
    bool invalide = false;
};
