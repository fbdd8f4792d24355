/*
 * Downloads single files to given paths on top of DownloadSession. An operation's start() joins
 * the run already going for its target or has startRun() make one, and the session's signals are
 * passed on to the operations waiting on that run. When the transfer finishes, the partial file is
 * renamed to the target; didComplete then removes the run and tells the operations. A run stops
 * early only when its last waiting operation leaves, and the partial file is kept.
 */
#include "platform/net/FileDownloadOperation.h"

#include "platform/net/DownloadResumeData.h"
#include "platform/net/DownloadSession.h"
#include "platform/net/DownloadTransfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>

#include <memory>

// One transfer to one target, and the operations waiting on it.
class FileDownloadRun final : public QObject
{
public:
    FileDownloadRun(DownloadTransfer *transfer, const QString &target, QObject *parent)
        : QObject(parent), transfer(transfer), target(target)
    {
    }

    // The operations' private steps, reached through this friend.
    static void progress(FileDownloadOperation *operation, qint64 step, qint64 total, qint64 expected)
    {
        operation->onProgress(step, total, expected);
    }
    static void finish(FileDownloadOperation *operation, bool ok, int error) { operation->finish(ok, error); }

    // The session deletes the transfer after completion, and this pointer then turns null by
    // itself.
    QPointer<DownloadTransfer> transfer;
    QString target;
    QList<QPointer<FileDownloadOperation>> waiting;
    // Total of the previous report, from which the step is worked out. It starts at 0, so bytes
    // from an earlier attempt count in the first step: resuming at 600 with a first report of 650
    // gives a step of 650.
    qint64 lastWritten = 0;
    // Set while the file is handed over and read at completion, which the session reports
    // afterwards.
    bool renamed = false;
};

// Session errors reach the failure callback unchanged, so both classes must use the same number.
static_assert(FileDownloadOperation::kOutOfSpace == DownloadSession::kOutOfSpace);

namespace {

// The transfer core of single-file downloads: one session per target folder (a session keeps
// its partial files in one folder, and ours lie beside their targets).
class FileDownloadSessions final : public QObject
{
public:
    explicit FileDownloadSessions(QObject *parent = nullptr) : QObject(parent) {}

    DownloadSession *sessionFor(const QString &folder)
    {
        // A reference into the hash: the new session is stored through it, and nothing may insert
        // into m_sessions before that.
        DownloadSession *&session = m_sessions[folder];
        if (session)
            return session;
        session = new DownloadSession(folder, this);
        connect(session, &DownloadSession::didWriteData, this, [this](DownloadTransfer *transfer, qint64 written, qint64 expected) {
            if (FileDownloadRun *run = runOf(transfer)) {
                const qint64 step = written - run->lastWritten;
                run->lastWritten = written;
                for (const auto &operation : std::as_const(run->waiting)) {
                    if (operation)
                        FileDownloadRun::progress(operation, step, written, expected);
                }
            }
        });
        connect(session, &DownloadSession::didFinishDownloading, this, [this](DownloadTransfer *transfer, const QString &location) {
            if (FileDownloadRun *run = runOf(transfer)) {
                // A file at the target is whole: the old copy goes only once the new one is here.
                QFile::remove(run->target);
                // rename() does not overwrite, hence the removal just before. It has to happen
                // inside this call, since the worker deletes whatever is left at location once the
                // call returns.
                run->renamed = QFile::rename(location, run->target);
            }
        });
        connect(session, &DownloadSession::didComplete, this, [this](DownloadTransfer *transfer, int error, const QByteArray &) {
            FileDownloadRun *run = runOf(transfer);
            if (!run)
                return;
            // Removed before the callbacks run, so one that starts the same target again gets a
            // new run instead of joining this finished one.
            m_runs.remove(run->target);
            const bool ok = error == 0 && run->renamed;
            // The transfer can succeed and the rename still fail; error 0 then becomes
            // kCannotWriteToFile.
            const int code = error == 0 && !run->renamed ? FileDownloadOperation::kCannotWriteToFile : error;
            const auto waiting = run->waiting;
            run->deleteLater();
            for (const auto &operation : waiting) {
                if (operation)
                    FileDownloadRun::finish(operation, ok, code);
            }
        });
        return session;
    }

    FileDownloadRun *runOf(DownloadTransfer *transfer) const
    {
        for (FileDownloadRun *run : m_runs) {
            if (run->transfer == transfer)
                return run;
        }
        return nullptr;
    }

    FileDownloadRun *runFor(const QString &target) const { return m_runs.value(target); }

    FileDownloadRun *startRun(const QUrl &url, const QString &target, bool resume)
    {
        // A session continues only partial files lying directly in its own folder, so it is chosen
        // by the target's folder.
        DownloadSession *session = sessionFor(QFileInfo(target).absolutePath());
        const QString part = FileDownloadOperation::partPathFor(target);
        DownloadTransfer *transfer = nullptr;
        if (resume && QFileInfo(part).isFile() && QFileInfo(part).size() > 0) {
            DownloadResumeData data;
            data.localPath = part;
            data.url = url;
            data.bytesReceived = QFileInfo(part).size();
            transfer = session->downloadTaskWithResumeData(data.toPlist());
        } else {
            QFile::remove(part);
            // The empty file has to exist: for a missing one downloadTaskWithResumeData() would
            // fall back to a part with a random name, which a later resume could not find. Size 0
            // makes the request start from the beginning.
            QFile(part).open(QIODevice::WriteOnly);
            DownloadResumeData data;
            data.localPath = part;
            data.url = url;
            transfer = session->downloadTaskWithResumeData(data.toPlist());
        }
        if (!transfer)
            return nullptr;
        auto *run = new FileDownloadRun(transfer, target, this);
        // Registered before the transfer is resumed, so its signals find the run.
        m_runs.insert(target, run);
        transfer->resume();
        return run;
    }

    void cancel(FileDownloadOperation *operation)
    {
        for (FileDownloadRun *run : std::as_const(m_runs)) {
            if (!run->waiting.removeAll(operation))
                continue;
            // Entries of operations already destroyed have turned null; left in, they would keep
            // the list from becoming empty.
            run->waiting.removeAll(nullptr);
            // The last one waiting stops the bytes; the partial file stays for a resume.
            if (run->waiting.isEmpty() && run->transfer) {
                // Signals still on their way find no run after this. The hash has changed under
                // the loop, so the function must return without another step.
                m_runs.remove(run->target);
                // A plain cancel() would delete the partial file; this form keeps it, and no
                // handler is needed for the data.
                run->transfer->cancelByProducingResumeData(nullptr);
                run->deleteLater();
            }
            return;
        }
    }

private:
    QHash<QString, DownloadSession *> m_sessions;
    QHash<QString, FileDownloadRun *> m_runs;
};

// The sessions of the process, made on first use and gone with the application; an operation
// that goes after them finds none.
QPointer<FileDownloadSessions> &sessionsSlot()
{
    static QPointer<FileDownloadSessions> sessions;
    return sessions;
}

FileDownloadSessions *sessions()
{
    QPointer<FileDownloadSessions> &slot = sessionsSlot();
    if (!slot && QCoreApplication::instance() && !QCoreApplication::closingDown())
        slot = new FileDownloadSessions(QCoreApplication::instance());
    return slot;
}

} // namespace

FileDownloadOperation::FileDownloadOperation(const QUrl &url, const QString &targetPath, bool shouldResume, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_targetPath(QFileInfo(targetPath).absoluteFilePath())
    , m_shouldResume(shouldResume)
{
}

FileDownloadOperation::~FileDownloadOperation()
{
    // Works here because QPointers to this object are cleared only later, in QObject's destructor,
    // so the run can still find it in its list.
    if (isExecuting() && sessionsSlot())
        sessionsSlot()->cancel(this);
}

void FileDownloadOperation::setCompletionBlock(Success success, Failure failure)
{
    m_success = std::move(success);
    m_failure = std::move(failure);
}

void FileDownloadOperation::start()
{
    if (m_started)
        return;
    m_started = true;
    if (m_targetPath.isEmpty() || !m_url.isValid() || m_url.isRelative()
        || (m_url.scheme() != QLatin1String("http") && m_url.scheme() != QLatin1String("https"))) {
        // Reported through the event loop, so the failure callback does not run inside start().
        // The same holds for the failure further down.
        QPointer<FileDownloadOperation> self(this);
        QMetaObject::invokeMethod(this, [self] {
            if (self)
                self->finish(false, kBadURL);
        }, Qt::QueuedConnection);
        return;
    }
    QDir().mkpath(QFileInfo(m_targetPath).absolutePath());
    FileDownloadSessions *core = sessions();
    // Joining an existing run ignores this operation's own address and resume choice; those of the
    // operation that started it apply.
    FileDownloadRun *run = core ? core->runFor(m_targetPath) : nullptr;
    if (core && !run)
        run = core->startRun(m_url, m_targetPath, m_shouldResume);
    if (!run) {
        QPointer<FileDownloadOperation> self(this);
        QMetaObject::invokeMethod(this, [self] {
            if (self)
                self->finish(false, kCannotWriteToFile);
        }, Qt::QueuedConnection);
        return;
    }
    // The session's signals arrive through the event loop, so joining after the transfer was
    // resumed misses none of them.
    run->waiting.append(this);
}

void FileDownloadOperation::cancel()
{
    if (!isExecuting())
        return;
    m_cancelled = true;
    // Set before leaving the run, so neither progress nor a completion callback follows a cancel.
    m_finished = true;
    if (sessionsSlot())
        sessionsSlot()->cancel(this);
}

void FileDownloadOperation::onProgress(qint64 step, qint64 total, qint64 expected)
{
    if (m_progress && !m_finished)
        m_progress(step, total, expected);
}

void FileDownloadOperation::finish(bool ok, int error)
{
    if (m_finished)
        return;
    // Set before the callback, so a second finish() or a late progress report made from within it
    // does nothing.
    m_finished = true;
    if (ok) {
        if (m_success)
            m_success(this, m_targetPath);
    } else if (m_failure) {
        m_failure(this, error);
    }
}
