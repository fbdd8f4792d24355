#pragma once

#include <QVariant>

#include <memory>

// A row of the download manager page, frozen at one refresh: the course and the page's edit
// flags. The page rebuilds every row once a second.
class PackDownloadCellModel
{
public:
    using Ptr = std::shared_ptr<PackDownloadCellModel>;

    virtual ~PackDownloadCellModel();

    QVariant courseId;
    // The integer value of the package's version text.
    qint64 version = 0;
    bool checked = false;
    bool editing = false;
    bool isLast = false;
};
