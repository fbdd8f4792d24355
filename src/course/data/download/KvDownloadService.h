#pragma once

#include "course/data/download/CDDownloadTask.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class CDDownloadTaskManager;
class DownloadSession;
class DownloadTransfer;
class KvDownloadDelegate;
class QLockFile;
class QTimer;

inline const QString QZNotiUrlDownloadTerminal = QStringLiteral("QZNotiCourseTerminal");
// The terminal notice's userInfo key for the transfer's error code: the cancellation code for a
// pause or stop, another code for a transfer that failed.
inline const QString kUrlDownloadError = QStringLiteral("kError");

// The process's one download service: starts, resumes and pauses transfers for task records,
// keeps their progress and flags, moves each finished file to its record's destination, keeps
// the resume data of interrupted transfers, and tells the delegate, the observers and the
// notification centre what happened. It knows nothing of courses: records come from its
// registry.
class KvDownloadService final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KvDownloadService)

public:
    static KvDownloadService *shareDownloadService();
    // Ends the service and its session where they are (partial files stay), as the end of the
    // process does; the next shareDownloadService() starts afresh.
    static void dropShared();

    CDDownloadTaskManager *taskManager() const { return m_taskManager; }
    // Not owned; the default registry is the service's own plain one.
    void setTaskManager(CDDownloadTaskManager *manager);
    KvDownloadDelegate *delegate() const { return m_delegate; }
    void setDelegate(KvDownloadDelegate *delegate);
    void setBackgroundCompletionHandler(std::function<void()> handler) { m_backgroundCompletionHandler = std::move(handler); }

    // Observers are held weakly: a dropped observer is skipped and forgotten.
    void addOb(const std::weak_ptr<KvDownloadDelegate> &observer);
    void removeOb(const KvDownloadDelegate *observer);

    void setupSession();
    DownloadSession *session();
    bool resumeTask(const CDDownloadTask::Ptr &task);
    static bool isValidResumeData(const QByteArray &data);
    CDDownloadTask::Ptr addToDownloadTask(const QString &url);
    void cancelAllTask();
    void getRemainingTask(const std::function<void(const QList<DownloadTransfer *> &)> &callback);
    // Deletes the record's resume file after error -3003.
    static void ifIOError(int error, const CDDownloadTask::Ptr &task);

    static constexpr int kCancelled = -999;
    static constexpr int kCannotWriteToFile = -3003;
    // A full disk: the resume data is kept, so the transfer goes on from its bytes.
    static constexpr int kOutOfSpace = -3050;

private:
    KvDownloadService();
    ~KvDownloadService() override;

    void onWrite(DownloadTransfer *transfer, qint64 written, qint64 expected);
    void onResumeData(DownloadTransfer *transfer, const QByteArray &data);
    void onFinish(DownloadTransfer *transfer, const QString &location);
    void onComplete(DownloadTransfer *transfer, int error, const QByteArray &resumeData);
    void notifyTask(const QString &name, const CDDownloadTask::Ptr &task, int error = 0);
    QList<std::shared_ptr<KvDownloadDelegate>> observers();
    void saveSoon();

    CDDownloadTaskManager *m_taskManager = nullptr;
    std::unique_ptr<CDDownloadTaskManager> m_ownTaskManager;
    KvDownloadDelegate *m_delegate = nullptr;
    QList<std::weak_ptr<KvDownloadDelegate>> m_observers;
    std::function<void()> m_backgroundCompletionHandler;
    DownloadSession *m_session = nullptr;
    // Held while this process owns the documents folder's partial files; another window of
    // the app on the same folder leaves them alone.
    std::unique_ptr<QLockFile> m_sessionLock;
    bool m_invalidated = false;
    // Transfers whose file was handed over (or failed to be): their records let go of them,
    // and the end the session reports later changes nothing more.
    QSet<DownloadTransfer *> m_handedOver;
    QTimer *m_saveTimer = nullptr;
};
