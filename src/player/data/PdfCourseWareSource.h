#pragma once

#include "platform/pdf/PdfFileDocument.h"

#include <QString>
#include <QUrl>

#include <memory>

class CourseModel;
class CourseWareModel;

// Where a document courseware is read from: the remote-file cache's copy of its address
// first, then its file in the course's unpacked package, else its address. Opening a local
// copy that is no readable PDF removes it only when it is the cache's copy; a package file is
// the package's and stays.
struct PdfCourseWareSource
{
    QString localPath;
    bool isCacheCopy = false;
    QUrl remoteUrl;

    static PdfCourseWareSource find(const std::shared_ptr<CourseModel> &course,
                                    const std::shared_ptr<CourseWareModel> &courseWare);

    bool isLocal() const { return !localPath.isEmpty(); }
    // The local copy opened; nothing when it is unreadable (a cache copy is then deleted).
    PdfFileDocument::Ptr openLocal() const { return openLocal(localPath, isCacheCopy); }
    static PdfFileDocument::Ptr openLocal(const QString &path, bool isCacheCopy);

    // The page stored for the node in the course's record; a stored 0 counts as 1.
    static int storedPage(const std::shared_ptr<CourseModel> &course, const QString &nodeId);
};
