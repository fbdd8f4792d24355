/*
 * Ties task records to the transfers of one lazily made DownloadSession. Work enters through
 * resumeTask, which binds a transfer to a record and starts it; the session's signals then come
 * back through onWrite, onResumeData, onFinish and onComplete. Those handlers look the record up
 * in m_taskManager and drop signals from a transfer the record has since replaced. A normal end
 * arrives twice, first as the file in onFinish and then as the session's own report in onComplete,
 * and m_handedOver links the two. Progress is saved in batches by a timer, a finished or failed
 * move at once.
 */
#include "course/data/download/KvDownloadService.h"

#include "core/config/AppConfig.h"
#include "course/data/download/CDDownloadTaskManager.h"
#include "course/data/download/CourseResDownloadTask.h"
#include "course/data/download/KvDownloadDelegate.h"
#include "platform/AppPaths.h"
#include "platform/Dispatch.h"
#include "platform/NotificationCenter.h"
#include "platform/net/DownloadResumeData.h"
#include "platform/net/DownloadSession.h"
#include "platform/net/DownloadTransfer.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTimer>

namespace {
KvDownloadService *s_service = nullptr;
} // namespace

KvDownloadService *KvDownloadService::shareDownloadService()
{
    if (!s_service)
        s_service = new KvDownloadService;
    return s_service;
}

void KvDownloadService::dropShared()
{
    // The pointer is cleared before the destructor runs, so the dying service can no longer be
    // reached through s_service.
    delete std::exchange(s_service, nullptr);
}

KvDownloadService::KvDownloadService()
    : m_ownTaskManager(std::make_unique<CDDownloadTaskManager>()), m_saveTimer(new QTimer(this))
{
    // Set here and not in the initializer list: m_taskManager is declared before m_ownTaskManager,
    // so it would be initialized before the registry it points to exists.
    m_taskManager = m_ownTaskManager.get();
    m_saveTimer->setSingleShot(true);
    m_saveTimer->setInterval(1000);
    // The registry is looked up when the timer fires, so a save already pending when
    // setTaskManager is called goes to the registry installed by then.
    connect(m_saveTimer, &QTimer::timeout, this, [this] { m_taskManager->save(); });
}

KvDownloadService::~KvDownloadService()
{
    // The session has no QObject parent, so it is deleted by hand. This runs before the members
    // are destroyed, so m_sessionLock is still held while the session goes away.
    delete m_session;
}

void KvDownloadService::setTaskManager(CDDownloadTaskManager *manager)
{
    // Null puts the service's own registry back, so m_taskManager is never null after
    // construction.
    m_taskManager = manager ? manager : m_ownTaskManager.get();
}

void KvDownloadService::setDelegate(KvDownloadDelegate *delegate)
{
    if (delegate == m_delegate)
        return;
    m_delegate = delegate;
    // A delegate that arrives after transfers already exist is told so. The message is posted, so
    // it comes after setDelegate has returned.
    if (m_delegate && m_session && !m_session->allTasks().isEmpty())
        Dispatch::postToMain([this] {
            // Read again at delivery: the delegate may have been cleared or replaced since the
            // message was posted, and whoever is installed now gets it.
            if (m_delegate)
                m_delegate->sessionActive();
        });
}

void KvDownloadService::addOb(const std::weak_ptr<KvDownloadDelegate> &observer)
{
    m_observers.append(observer);
}

void KvDownloadService::removeOb(const KvDownloadDelegate *observer)
{
    // Also purges entries whose observer has died, whichever observer was asked for.
    m_observers.removeIf([observer](const std::weak_ptr<KvDownloadDelegate> &entry) {
        const auto live = entry.lock();
        return !live || live.get() == observer;
    });
}

// Returns strong pointers in a list of its own, so the observers stay alive and m_observers may
// change while a caller loops over the result. Dead entries are skipped here but stay in
// m_observers until removeOb runs.
QList<std::shared_ptr<KvDownloadDelegate>> KvDownloadService::observers()
{
    QList<std::shared_ptr<KvDownloadDelegate>> live;
    for (const auto &entry : std::as_const(m_observers)) {
        if (auto observer = entry.lock())
            live.append(observer);
    }
    return live;
}

void KvDownloadService::setupSession()
{
    session();
}

// Makes the session on first use and sweeps stray partial files once, before this session is
// handed out for any transfer. The registry should be installed before the first call, because the
// resume paths of the records it holds at that moment decide which partial files are kept.
DownloadSession *KvDownloadService::session()
{
    if (m_session)
        return m_session;
    m_session = new DownloadSession(AppPaths::documentsFile(QStringLiteral("KvSession")));
    connect(m_session, &DownloadSession::didWriteData, this, &KvDownloadService::onWrite);
    connect(m_session, &DownloadSession::didProduceResumeData, this, &KvDownloadService::onResumeData);
    connect(m_session, &DownloadSession::didFinishDownloading, this, &KvDownloadService::onFinish);
    connect(m_session, &DownloadSession::didComplete, this, &KvDownloadService::onComplete);
    // Partial files no record's resume data names are left from transfers nobody can continue,
    // unless another window of the app on the same documents folder is writing them: only the
    // process holding the lock sweeps. The lock ages for as long as its holder runs.
    m_sessionLock = std::make_unique<QLockFile>(AppPaths::documentsFile(QStringLiteral("KvSession.lock")));
    // Zero turns off expiry by age. With the default of 30 seconds, a second window could take the
    // lock from a process that is still running.
    m_sessionLock->setStaleLockTime(0);
    // Does not wait: when another process holds the lock, the session is used as it is, without
    // the sweep.
    if (!m_sessionLock->tryLock(0))
        return m_session;
    // Every user's resume files count, also of users not logged in now.
    QStringList resumeFiles;
    for (const CDDownloadTask::Ptr &task : m_taskManager->arrDownloadTask())
        resumeFiles.append(task->resumeDataUrl());
    const QDir documents(AppPaths::documentsDir());
    for (const QString &folder : documents.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir resume(documents.filePath(folder + QStringLiteral("/resume_res")));
        for (const QString &name : resume.entryList(QDir::Files))
            resumeFiles.append(resume.filePath(name));
    }
    const QDir plain(AppPaths::documentsFile(QStringLiteral("KvResumeData")));
    for (const QString &name : plain.entryList(QDir::Files))
        resumeFiles.append(plain.filePath(name));
    QStringList kept;
    // Each readable resume file names the partial file it continues, and those paths are spared. A
    // file that cannot be opened or parsed protects nothing. At most 64 KiB is read from each,
    // which bounds the work on a stray large file.
    for (const QString &path : std::as_const(resumeFiles)) {
        QFile file(path);
        DownloadResumeData data;
        if (!path.isEmpty() && file.open(QIODevice::ReadOnly) && DownloadResumeData::fromPlist(file.read(64 * 1024), &data))
            kept.append(data.localPath);
    }
    m_session->removeStrayParts(kept);
    return m_session;
}

bool KvDownloadService::isValidResumeData(const QByteArray &data)
{
    // Passing no target asks for the parse result alone.
    return DownloadResumeData::fromPlist(data, nullptr);
}

// Returns true when the record's transfer is running or has been started. It tries the live handle
// first, then the resume data, then a fresh download from the link. After cancelAllTask it returns
// false for the rest of this service's life, since m_invalidated is never reset.
bool KvDownloadService::resumeTask(const CDDownloadTask::Ptr &task)
{
    if (!task || m_invalidated)
        return false;
    DownloadTransfer *candidate = task->downloadTask;
    if (candidate) {
        switch (candidate->state()) {
        case DownloadTransfer::State::Running: return true;
        case DownloadTransfer::State::Suspended: candidate->resume(); return true;
        case DownloadTransfer::State::Completed: candidate = nullptr; break;
        // A transfer being cancelled cannot carry on here: the resume data continues it.
        case DownloadTransfer::State::Canceling: candidate = nullptr; break;
        }
    }
    // Reached when the record has no usable handle. Resume data that parses may still yield no
    // transfer, and then the fresh start below is taken as well.
    const QByteArray resumeData = task->resumeData();
    if (isValidResumeData(resumeData)) {
        if (DownloadTransfer *resumed = session()->downloadTaskWithResumeData(resumeData))
            candidate = resumed;
    }
    if (candidate) {
        // A weak pointer, so the queued message does not keep a deleted record alive; the delegate
        // hears of it after resumeTask has returned.
        const std::weak_ptr<CDDownloadTask> weak = task;
        Dispatch::postToMain([this, weak] {
            if (const auto live = weak.lock(); live && m_delegate)
                m_delegate->downloadResumedForFile(live);
        });
    } else {
        // Whatever resume data is left could not be used, so it goes before the download starts
        // from the first byte.
        task->removeResumeData();
        candidate = session()->downloadTaskWithUrl(task->url());
    }
    if (!candidate)
        return false;
    // Bound before resume(), because the signal handlers compare the sender with this field and
    // would drop the first signals of a transfer not yet recorded here.
    task->downloadTask = candidate;
    task->setIsDownloading(true);
    candidate->resume();
    task->setTaskIdentifier(candidate->taskIdentifier());
    return true;
}

// Gives back the existing record of the link, or a new one, so asking twice does not make a second
// record. Nothing is started; that is resumeTask's part.
CDDownloadTask::Ptr KvDownloadService::addToDownloadTask(const QString &url)
{
    if (auto task = m_taskManager->taskForUrlString(url))
        return task;
    return m_taskManager->createTaskWithUrl(QUrl(url));
}

// Sets the flag before cancelling, so a listener reacting to a cancellation cannot start the
// record again through resumeTask.
void KvDownloadService::cancelAllTask()
{
    m_invalidated = true;
    if (m_session) {
        for (DownloadTransfer *transfer : m_session->allTasks())
            transfer->cancel();
    }
}

// Does not create a session just to ask. With no transfers left the callback is not called at all,
// so callers must not wait for it.
void KvDownloadService::getRemainingTask(const std::function<void(const QList<DownloadTransfer *> &)> &callback)
{
    const QList<DownloadTransfer *> transfers = m_session ? m_session->allTasks() : QList<DownloadTransfer *>();
    if (transfers.isEmpty())
        return;
    // Rebinding comes first, so the callback finds the records already tied to their transfers.
    m_taskManager->rebindDownTask(transfers);
    if (callback)
        callback(transfers);
}

void KvDownloadService::ifIOError(int error, const CDDownloadTask::Ptr &task)
{
    if (error == kCannotWriteToFile && task)
        task->removeResumeData();
}

// The error key is present only for a non-zero code and the course id only for course records, so
// receivers must allow for either being absent. The task must not be null.
void KvDownloadService::notifyTask(const QString &name, const CDDownloadTask::Ptr &task, int error)
{
    QVariantMap info{{QStringLiteral("kUrl"), task->linkDownload}};
    if (error != 0)
        info.insert(kUrlDownloadError, error);
    if (const auto course = std::dynamic_pointer_cast<CourseResDownloadTask>(task))
        info.insert(QStringLiteral("kCourseId"), course->course_id);
    NotificationCenter::defaultCenter()->post(name, nullptr, info);
}

void KvDownloadService::saveSoon()
{
    // A running timer is left alone, not restarted. Writes at 0, 300 and 900 ms lead to one save
    // at about 1000 ms; restarting on each write would put the save off for as long as data keeps
    // arriving.
    if (!m_saveTimer->isActive())
        m_saveTimer->start();
}

void KvDownloadService::onWrite(DownloadTransfer *transfer, qint64 written, qint64 expected)
{
    const CDDownloadTask::Ptr task = m_taskManager->taskForDownloadTask(transfer);
    if (!task || task->downloadTask != transfer)
        return;
    // An unknown or empty size leaves the progress where it was.
    if (expected <= 0)
        return;
    // 50 of 200 bytes gives 0.25. More bytes than announced, say 150 of 100, gives 1.5 and is
    // ignored, as is any write while the app counts as unreachable.
    const double ratio = double(written) / double(expected);
    if (!(ratio <= 1.0) || !AppConfig::sharedConfig()->isReachAble())
        return;
    task->setDownloadProgress(ratio);
    task->setIsDownloading(true);
    saveSoon();
    if (m_delegate)
        m_delegate->bytesReceived(written, expected, task);
}

void KvDownloadService::onResumeData(DownloadTransfer *transfer, const QByteArray &data)
{
    // Only the record's current transfer may replace the stored resume data; a late message from
    // an older one would overwrite newer data.
    const CDDownloadTask::Ptr task = m_taskManager->taskForDownloadTask(transfer);
    if (task && task->downloadTask == transfer)
        task->saveResumeData(data);
}

void KvDownloadService::onFinish(DownloadTransfer *transfer, const QString &location)
{
    const CDDownloadTask::Ptr task = m_taskManager->taskForDownloadTask(transfer);
    if (!task || task->downloadTask != transfer)
        return;
    const QString destination = task->fileUrl();
    if (destination.isEmpty())
        return;
    // The transfer ends with this call, but its handle reads as running until the session
    // reports the end later: a resume in between must start anew rather than count on it.
    task->downloadTask = nullptr;
    // The record's handle is null from here on, and onComplete accepts a record with a null
    // handle. This entry is what keeps it from handling the same transfer again.
    m_handedOver.insert(transfer);
    task->createDirIfNeed();
    // QFile::rename does not overwrite, so an earlier file at the destination has to go first.
    QFile::remove(destination);
    if (!QFile::rename(location, destination)) {
        // Nothing arrived: report it as the error it is, never as a finished file.
        notifyTask(QZNotiUrlDownloadTerminal, task, kCannotWriteToFile);
        task->setDownloadComplete(false);
        task->setIsDownloading(false);
        task->removeResumeData();
        m_taskManager->save();
        return;
    }
    // Flags are set and the registry saved before anyone is told, so a listener that reads the
    // record finds it complete.
    task->setDownloadComplete(true);
    task->setIsDownloading(false);
    task->removeResumeData();
    m_taskManager->save();
    if (m_delegate)
        m_delegate->downloadFinishedForFile(task, destination);
    for (const auto &observer : observers())
        observer->downloadFinishedForFile(task, destination);
    notifyTask(QStringLiteral("QZNotiUrlDownloadComplete"), task);
}

void KvDownloadService::onComplete(DownloadTransfer *transfer, int error, const QByteArray &resumeData)
{
    // Taking the entry out also keeps a later transfer allocated at the same address from being
    // mistaken for this one.
    if (m_handedOver.remove(transfer))
        return;
    const CDDownloadTask::Ptr task = m_taskManager->taskForDownloadTask(transfer);
    // A record that moved on to a newer transfer is not the business of this one.
    if (!task || (task->downloadTask && task->downloadTask != transfer))
        return;
    if (error == 0) {
        task->removeResumeData();
        return;
    }
    notifyTask(QZNotiUrlDownloadTerminal, task, error);
    task->setDownloadComplete(false);
    task->setIsDownloading(false);
    // A cancellation (-999) neither stores the data passed here nor tells the observers. Another
    // error, such as -3050, does both if resume data came with it.
    if (error != kCancelled && !resumeData.isEmpty()) {
        task->saveResumeData(resumeData);
        for (const auto &observer : observers())
            observer->downloadErrorForFile(task);
    }
    // Must follow the save above: for -3003 the resume data just stored is deleted again, while
    // for -3050 it stays and the next resumeTask continues from it.
    ifIOError(error, task);
    saveSoon();
}
