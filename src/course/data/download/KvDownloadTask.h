#pragma once

#include "course/data/download/CDDownloadTask.h"

#include <QVariantMap>

// A plain file record kept in memory and in the user's task archive, not in the database:
// its file goes to "KvDownload" and its resume data to "KvResumeData" in the documents
// folder. Completing it leaves its progress as it was.
class KvDownloadTask final : public CDDownloadTask
{
public:
    KvDownloadTask() = default;
    ~KvDownloadTask() override = default;

    QString fileDir() const override;
    QString resumeDataDir() const override;
    QString fileDirectoryName() const override { return QStringLiteral("KvDownload"); }

    QVariantMap toArchive() const;
    static std::shared_ptr<KvDownloadTask> fromArchive(const QVariantMap &archive);

protected:
    bool completionFillsProgress() const override { return false; }
};
