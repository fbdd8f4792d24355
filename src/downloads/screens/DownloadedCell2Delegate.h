#pragma once

#include <QVariant>

class DownloadedCell2;

// Hears the update button of a downloaded row.
class DownloadedCell2Delegate
{
public:
    virtual ~DownloadedCell2Delegate() = default;
    virtual void downloadedCell2Update(DownloadedCell2 *cell, const QVariant &courseId) = 0;
};
