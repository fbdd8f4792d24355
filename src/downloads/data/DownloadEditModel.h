#pragma once

#include <QString>
#include <QVariant>

#include <memory>

// A row of an edit screen, made from the course manager's lists when the screen opens and
// never refreshed: the screen shows that snapshot.
class DownloadEditModel
{
public:
    using Ptr = std::shared_ptr<DownloadEditModel>;

    virtual ~DownloadEditModel();

    bool checked = false;
    QVariant courseId;
    // The integer value of the package's version text.
    qint64 version = 0;
    // The version text itself: deleting names the copy by it, so that a version such as
    // "2.1" is found again.
    QString courseVersion;
};
