/*
 * Declares what a downloading course's edit cell draws, adding texts, size, progress and state to
 * the shared base.
 */
#pragma once

#include "downloads/data/DownloadEditCellModel.h"

#include <QString>

class DownloadingEditModel;

class DownloadingEditCellModel final : public DownloadEditCellModel
{
public:
    explicit DownloadingEditCellModel(const DownloadingEditModel &edit);

    QString coverUrl;
    QString title;
    qint64 totalSize = 0;
    float progress = 0;
    int state = 0;
};
