#pragma once

#include <QVariant>

class DownloadingCell2;

// Hears the pause and start buttons of a downloading row.
class DownloadingCell2Delegate
{
public:
    virtual ~DownloadingCell2Delegate() = default;
    virtual void downloadingCell2Pause(DownloadingCell2 *cell, const QVariant &courseId) = 0;
    virtual void downloadingCell2Start(DownloadingCell2 *cell, const QVariant &courseId) = 0;
};
