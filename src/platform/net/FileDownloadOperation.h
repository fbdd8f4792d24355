#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class DownloadTransfer;

// Fetches one address into one file with a plain GET (none of the services' headers): the
// bytes go to "<target>.part", and only a complete answer of the 2xx kind is renamed to the
// target, so a file at the target is always whole. With resume on, a partial file left by an
// earlier try is continued with a Range request. Runs on the shared transfer core; reports on
// the main thread. Two operations for one target share the one transfer.
class FileDownloadOperation final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileDownloadOperation)

public:
    // Bytes of this step, bytes so far, bytes expected (-1 while unknown).
    using Progress = std::function<void(qint64 bytesRead, qint64 totalBytesRead, qint64 totalBytesExpected)>;
    using Success = std::function<void(FileDownloadOperation *operation, const QString &targetPath)>;
    using Failure = std::function<void(FileDownloadOperation *operation, int error)>;

    FileDownloadOperation(const QUrl &url, const QString &targetPath, bool shouldResume, QObject *parent = nullptr);
    ~FileDownloadOperation() override;

    QUrl url() const { return m_url; }
    QString targetPath() const { return m_targetPath; }
    static QString partPathFor(const QString &targetPath) { return targetPath + QStringLiteral(".part"); }

    // Set before start. The callbacks run once, on the main thread.
    void setCompletionBlock(Success success, Failure failure);
    Progress &downloadProgress() { return m_progress; }

    void start();
    // Stops the transfer, keeping the partial file for a later resume; no callback runs.
    void cancel();
    bool isExecuting() const { return m_started && !m_finished; }
    bool isFinished() const { return m_finished; }
    bool isCancelled() const { return m_cancelled; }

    // The error of a target that cannot be written or a refused address.
    static constexpr int kCannotWriteToFile = -3003;
    static constexpr int kBadURL = -1000;
    // The disk filled up: what arrived stays, and a later start goes on from it.
    static constexpr int kOutOfSpace = -3050;

private:
    friend class FileDownloadRun;
    void onProgress(qint64 step, qint64 total, qint64 expected);
    void finish(bool ok, int error);

    QUrl m_url;
    QString m_targetPath;
    bool m_shouldResume = true;
    Success m_success;
    Failure m_failure;
    Progress m_progress;
    bool m_started = false;
    bool m_finished = false;
    bool m_cancelled = false;
};
