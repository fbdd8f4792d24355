#pragma once

#include <QVariant>

class PackDownloadedCell;

// Hears the update button of a downloaded row.
class PackDownloadedCellDelegate
{
public:
    virtual ~PackDownloadedCellDelegate() = default;
    virtual void packDownloadedCell(PackDownloadedCell *cell, const QVariant &courseId) = 0;
};
