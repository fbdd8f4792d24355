#pragma once

#include <QVariant>

#include <memory>

// What an edit cell draws, made afresh for every cell from its row's edit model.
class DownloadEditCellModel
{
public:
    using Ptr = std::shared_ptr<DownloadEditCellModel>;

    virtual ~DownloadEditCellModel();

    bool checked = false;
    QVariant courseId;
    bool isLast = false;
};
