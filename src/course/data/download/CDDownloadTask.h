#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class DownloadTransfer;

// A file transfer's record in the local database: the remote address it is found by, the
// file it ends in, the resume file of an interrupted transfer, the progress and two flags.
// One object per row (its registry makes and caches them); changes reach the database when
// the registry saves.
class CDDownloadTask : public std::enable_shared_from_this<CDDownloadTask>
{
public:
    using Ptr = std::shared_ptr<CDDownloadTask>;

    CDDownloadTask() = default;
    virtual ~CDDownloadTask() = default;
    Q_DISABLE_COPY_MOVE(CDDownloadTask)

    // Stored.
    QString fileName;
    QString fileIdentifier;
    QString linkDownload;

    qint64 taskIdentifier() const { return m_taskIdentifier; }
    void setTaskIdentifier(qint64 value);
    double downloadProgress() const { return m_downloadProgress; }
    void setDownloadProgress(double value);
    bool isDownloading() const { return m_isDownloading; }
    void setIsDownloading(bool value);
    bool downloadComplete() const { return m_downloadComplete; }
    // Complete also means a progress of 1; not complete leaves the progress as it is.
    void setDownloadComplete(bool value);

    // Not stored: the transfer bound to the record.
    QPointer<DownloadTransfer> downloadTask;

    virtual QString fileDir() const;
    virtual QString resumeDataDir() const;
    QString fileUrl() const;
    QUrl url() const { return QUrl(linkDownload); }
    QString resumeDataUrl() const;
    virtual QString resumeDataDirectoryName() const { return QStringLiteral("KvResumeData"); }
    virtual QString fileDirectoryName() const { return QStringLiteral("DowloadRes"); }

    bool createDirIfNeed() const;
    QByteArray resumeData() const;
    bool saveResumeData(const QByteArray &data) const;
    bool removeResumeData() const;

    // Stops the transfer and keeps what it got as resume data.
    void pause();
    // The same; `callback` runs on the main thread once the resume data is written, and not
    // at all when there was none.
    void pauseOnCallback(std::function<void()> callback);
    // Ends the transfer and forgets its bytes.
    void stop();

protected:
    // Whether completing a record also fills its progress.
    virtual bool completionFillsProgress() const { return true; }

public:
    // Database row; 0 while the record was never saved.
    qint64 rowId = 0;
    bool dirty = true;
    void markDirty() { dirty = true; }

private:
    qint64 m_taskIdentifier = -1;
    double m_downloadProgress = 0;
    bool m_isDownloading = false;
    bool m_downloadComplete = false;
};
