#pragma once

#include <QHash>
#include <QObject>
#include <QUrl>

#include <atomic>
#include <functional>

class DownloadTransfer;
class QThread;
class DownloadSessionWorker;

// Resumable file transfers over HTTP. A worker thread owns the network manager and writes the
// bytes into "<partDir>/<uuid>.part"; everything the session reports arrives on the main
// thread, in order. A transfer that stops early leaves resume data (DownloadResumeData) from
// which a new transfer continues with a Range request from the bytes on disk.
//
// At the finish the partial file's size is checked against what the server announced, then
// didFinishDownloading hands its path to the receivers while the worker waits; whoever wants
// the file moves it away during that call, and whatever is left is deleted.
class DownloadSession final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DownloadSession)

public:
    // Error codes the transfers end with.
    static constexpr int kCancelled = -999;
    static constexpr int kTimedOut = -1001;
    static constexpr int kCannotConnectToHost = -1004;
    static constexpr int kNetworkConnectionLost = -1005;
    static constexpr int kNotConnectedToInternet = -1009;
    static constexpr int kBadServerResponse = -1011;
    static constexpr int kCannotWriteToFile = -3003;
    // The volume is full: unlike other write failures, the bytes written so far are kept and
    // come with resume data.
    static constexpr int kOutOfSpace = -3050;
    static constexpr int kMaxConnectionsPerHost = 5;

    explicit DownloadSession(const QString &partDir, QObject *parent = nullptr);
    // Stops every transfer where it is, keeping the partial files (as a killed process would).
    ~DownloadSession() override;

    QString partDir() const { return m_partDir; }

    // New transfers start suspended; resume() starts them.
    DownloadTransfer *downloadTaskWithUrl(const QUrl &url);
    // Continues from the resume data's partial file; nullptr when the data is unusable. A
    // partial file that is gone, or outside this session's folder, means a start from 0.
    DownloadTransfer *downloadTaskWithResumeData(const QByteArray &resumeData);
    // The transfers that have not completed.
    QList<DownloadTransfer *> allTasks() const;
    // Deletes the partial files of the folder except those named in `keep`.
    void removeStrayParts(const QStringList &keep);

signals:
    void didWriteData(DownloadTransfer *transfer, qint64 totalWritten, qint64 totalExpected);
    // Fresh resume data of a running transfer, at its start and about once a second.
    void didProduceResumeData(DownloadTransfer *transfer, const QByteArray &resumeData);
    // Receivers take the file at `location` during the call (rename it).
    void didFinishDownloading(DownloadTransfer *transfer, const QString &location);
    // 0 on success; resume data comes with errors that leave usable bytes, never with a cancel.
    void didComplete(DownloadTransfer *transfer, int error, const QByteArray &resumeData);

private:
    friend class DownloadTransfer;
    friend class DownloadSessionWorker;
    DownloadTransfer *makeTransfer(const QUrl &url, const QString &partPath, const QByteArray &tag,
                                   const QByteArray &modified);
    void toWorker(std::function<void(DownloadSessionWorker &)> work);
    DownloadTransfer *transfer(qint64 identifier) const;
    void completed(qint64 identifier, int error, const QByteArray &resumeData);

    QString m_partDir;
    QThread *m_thread = nullptr;
    DownloadSessionWorker *m_worker = nullptr;
    QHash<qint64, DownloadTransfer *> m_transfers;
    QHash<qint64, std::function<void(const QByteArray &)>> m_resumeHandlers;
    qint64 m_nextIdentifier = 1;
    std::atomic_bool m_closing = false;
};
