/*
 * Declares what a downloaded course's edit cell draws, adding texts, sizes and update flags to the
 * shared check mark and id.
 */
#pragma once

#include "downloads/data/DownloadEditCellModel.h"

#include <QString>

class DownloadedEditModel;

class DownloadedEditCellModel final : public DownloadEditCellModel
{
public:
    explicit DownloadedEditCellModel(const DownloadedEditModel &edit);

    QString coverUrl;
    QString title;
    qint64 currentSize = 0;
    qint64 newlySize = 0;
    bool needUpdate = false;
    bool invalide = false;
};
