#pragma once

#include "downloads/data/DownloadEditModel.h"

#include <QList>

class DownloadEditController;

// What an edit screen asks of its opener, which closes it and does the deleting.
class DownloadEditControllerDelegate
{
public:
    virtual ~DownloadEditControllerDelegate() = default;
    virtual void downloadEditControllerDeleteDownloads(DownloadEditController *controller,
                                                       const QList<DownloadEditModel::Ptr> &downloads) = 0;
    virtual void closeDownloadEditController(DownloadEditController *controller) = 0;
};
