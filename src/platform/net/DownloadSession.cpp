/*
 * Runs HTTP downloads on a worker thread and reports them on the session's thread. Transfers and
 * session send commands through toWorker() as queued calls, so the worker runs them in the order
 * they were issued; it answers with queued calls that look the transfer up again by id. A job
 * passes through add(), start(), headers(), read() and finished(), and startWaiting() hands freed
 * connections to jobs still waiting. The partial file itself records how far a job got: start()
 * takes the offset from its size, which is why it is flushed before that size is read by name.
 */
#include "platform/net/DownloadSession.h"

#include "platform/net/DownloadResumeData.h"
#include "platform/net/DownloadTransfer.h"
#include "platform/net/NetworkEngine.h"
#include "platform/net/NetworkReplies.h"
#include "platform/StorageVolume.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QUuid>

#include <map>
#include <memory>

namespace {

constexpr qint64 kReadChunk = 256 * 1024;
constexpr qint64 kReplyBuffer = 1024 * 1024;
// At most about 20 progress reports a second while bytes flow; finished() sends a last one
// regardless of the clock.
constexpr qint64 kProgressEveryMs = 50;
constexpr qint64 kResumeEveryMs = 1000;

// Reached only for a failure other than None and without an HTTP error. Cancelled has no case of
// its own and falls to the default.
int errorCodeFor(NetworkReply::Failure failure)
{
    switch (failure) {
    case NetworkReply::Failure::TimedOut: return DownloadSession::kTimedOut;
    case NetworkReply::Failure::ConnectionRefused: return DownloadSession::kCannotConnectToHost;
    case NetworkReply::Failure::HostNotFound:
    case NetworkReply::Failure::NetworkUnavailable: return DownloadSession::kNotConnectedToInternet;
    default: return DownloadSession::kNetworkConnectionLost;
    }
}

// "bytes 100-199/1000" → 100; -1 when absent or malformed.
qint64 contentRangeStart(const QByteArray &header)
{
    const QByteArray value = header.trimmed();
    if (!value.startsWith("bytes "))
        return -1;
    const qsizetype dash = value.indexOf('-');
    bool ok = false;
    const qint64 start = value.mid(6, dash - 6).trimmed().toLongLong(&ok);
    return ok && dash > 6 ? start : -1;
}

// True only for a .part file directly in the folder. cleanPath() resolves ".." first, so
// "/a/parts/../x.part" becomes "/a/x.part" and fails against "/a/parts/". The slash added to the
// base keeps "/a/parts2/x.part" from matching.
bool insideFolder(const QString &path, const QString &folder)
{
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) + QLatin1Char('/');
    return clean.startsWith(base) && !clean.mid(base.size()).contains(QLatin1Char('/'))
           && clean.endsWith(QLatin1String(".part"));
}

} // namespace

// Lives on the session's thread: the network manager, the replies and the partial files.
class DownloadSessionWorker final : public QObject
{
public:
    struct Job
    {
        qint64 id = 0;
        QUrl url;
        QString host;
        QFile file;
        NetworkReply *reply = nullptr;
        QByteArray tag;
        QByteArray modified;
        // File size when the request was sent, and so the start of its Range; back to 0 when the
        // server sends the whole file.
        qint64 offset = 0;
        // Size of the whole file, not of this answer; -1 when the server gave no length, and then
        // the final size is not checked.
        qint64 expected = -1;
        bool wanted = false;   // resume() asked for it
        bool running = false;  // holds a connection
        bool accepted = false; // the answer's bytes go to the file
        bool httpFailed = false;
        // The server refused the range: finished() empties the file and sends the request again.
        bool restartFromZero = false;
        bool writeFailed = false;
        bool outOfSpace = false; // the write failed for want of space: the bytes stay
        QElapsedTimer progressClock;
        QElapsedTimer resumeClock;
    };

    explicit DownloadSessionWorker(DownloadSession *session) : m_session(session) {}

    void add(qint64 id, const QUrl &url, const QString &partPath, const QByteArray &tag, const QByteArray &modified)
    {
        auto job = std::make_unique<Job>();
        job->id = id;
        job->url = url;
        // Key for the connection limit. The default port is filled in, so an https address without
        // a port and one with :443 count as the same host.
        job->host = url.host() + QLatin1Char(':') + QString::number(url.port(url.scheme() == QLatin1String("https") ? 443 : 80));
        job->file.setFileName(partPath);
        job->tag = tag;
        job->modified = modified;
        m_jobs[id] = std::move(job);
    }

    void resume(qint64 id)
    {
        Job *job = find(id);
        if (!job || job->wanted)
            return;
        // Only marks the job. When its host already has kMaxConnectionsPerHost running, it stays
        // wanted until a later startWaiting() finds room.
        job->wanted = true;
        startWaiting();
    }

    void suspend(qint64 id)
    {
        Job *job = find(id);
        if (!job)
            return;
        job->wanted = false;
        // The job stays in m_jobs with its file closed; the next start() reopens the file and goes
        // on from its size.
        halt(*job);
        startWaiting();
    }

    void cancel(qint64 id, bool produceResumeData)
    {
        Job *job = find(id);
        if (!job) {
            // The job has already ended, so its own completion was posted earlier. completed()
            // acts on the first one it gets and ignores this one.
            post(id, DownloadSession::kCancelled, {});
            return;
        }
        job->wanted = false;
        // Must come first: it writes out and closes the file, so the resume data sees the full
        // size and a removal does not hit an open file.
        halt(*job);
        QByteArray resume;
        if (produceResumeData)
            resume = resumeData(*job);
        else
            QFile::remove(job->file.fileName());
        m_jobs.erase(id);
        startWaiting();
        if (produceResumeData) {
            // Posted before the completion below, so the handler has its data by the time
            // didComplete is emitted. take() yields an empty function when no handler was given.
            QMetaObject::invokeMethod(m_session, [session = m_session, id, resume] {
                if (const auto handler = session->m_resumeHandlers.take(id))
                    handler(resume);
            }, Qt::QueuedConnection);
        }
        post(id, DownloadSession::kCancelled, {});
    }

    // Runs on the worker thread while the session's destructor blocks, so the network access is
    // deleted on the thread that made it. Nothing is posted back, and the partial files stay.
    void shutdown()
    {
        for (auto &[id, job] : m_jobs)
            halt(*job);
        m_jobs.clear();
        delete m_access;
        m_access = nullptr;
    }

private:
    Job *find(qint64 id)
    {
        const auto it = m_jobs.find(id);
        return it == m_jobs.end() ? nullptr : it->second.get();
    }

    // Made on this thread at the first transfer; null when the network engine cannot be loaded.
    NetworkAccess *access()
    {
        if (!m_access) {
            if (NetworkEngine *engine = NetworkEngine::shared())
                m_access = engine->makeAccess(nullptr);
        }
        return m_access;
    }

    int runningOn(const QString &host) const
    {
        int count = 0;
        for (const auto &[id, job] : m_jobs)
            count += job->running && job->host == host;
        return count;
    }

    // The map is ordered by id, so older transfers go first. With seven wanted on one host, 1 to 5
    // run and 6 and 7 wait; when 2 ends, 6 starts. The count is taken anew for each candidate
    // because start() changes it.
    void startWaiting()
    {
        // start() may drop a job, so the candidates are picked first.
        QList<qint64> ready;
        for (const auto &[id, job] : m_jobs) {
            if (job->wanted && !job->running)
                ready.append(id);
        }
        for (const qint64 id : ready) {
            Job *job = find(id);
            if (job && runningOn(job->host) < DownloadSession::kMaxConnectionsPerHost)
                start(*job);
        }
    }

    void start(Job &job)
    {
        NetworkAccess *network = access();
        if (!network) {
            // drop() destroys the job, so the reference must not be used after it.
            drop(job, DownloadSession::kCannotConnectToHost);
            return;
        }
        // Append keeps the bytes of an earlier attempt; WriteOnly alone would truncate them. After
        // a restart from zero the file is still open and is used as it is.
        if (!job.file.isOpen() && !job.file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            drop(job, DownloadSession::kCannotWriteToFile);
            return;
        }
        job.offset = job.file.size();
        job.expected = -1;
        // The same Job serves again after a suspend or a restart, so the verdicts on the previous
        // answer have to go.
        job.accepted = job.httpFailed = job.restartFromZero = job.writeFailed = job.outOfSpace = false;
        NetworkRequest request;
        request.url = job.url;
        // Offsets and lengths are compared with the size on disk, which works only if the body
        // arrives without a content coding.
        request.headers.emplaceBack("Accept-Encoding", "identity");
        // With If-Range, a server whose file has changed answers 200 with the whole new file
        // instead of a part that would not fit the bytes on disk; headers() then starts over. The
        // entity tag is preferred to the date.
        if (job.offset > 0) {
            request.headers.emplaceBack("Range", "bytes=" + QByteArray::number(job.offset) + '-');
            if (!job.tag.isEmpty())
                request.headers.emplaceBack("If-Range", job.tag);
            else if (!job.modified.isEmpty())
                request.headers.emplaceBack("If-Range", job.modified);
        }
        request.readBufferSize = kReplyBuffer;
        job.running = true;
        job.reply = network->send(request);
        job.progressClock.start();
        job.resumeClock.start();
        // The job is looked up again at each signal: a cancel may have removed it while the
        // reply's signals were still queued.
        const qint64 id = job.id;
        NetworkReply *reply = job.reply;
        // The reply is compared as well as the id: after a suspend and a resume the job exists
        // again but with a new reply, and late signals of the old one must not touch it.
        connect(reply, &NetworkReply::metaDataChanged, this, [this, id, reply] {
            if (Job *current = find(id); current && current->reply == reply)
                headers(*current);
        });
        connect(reply, &NetworkReply::readyRead, this, [this, id, reply] {
            if (Job *current = find(id); current && current->reply == reply)
                read(*current);
        });
        connect(reply, &NetworkReply::finished, this, [this, id, reply] {
            if (Job *current = find(id); current && current->reply == reply)
                finished(*current);
            reply->deleteLater();
        });
    }

    // Queued, so the abort happens outside the signal being handled. The QPointer covers a reply
    // that halt() or finished() has released and that is deleted before the call runs.
    void abortLater(NetworkReply *reply)
    {
        QMetaObject::invokeMethod(this, [reply = QPointer<NetworkReply>(reply)] {
            if (reply)
                reply->abort();
        }, Qt::QueuedConnection);
    }

    // Ends a job that cannot start, with that error.
    void drop(Job &job, int error)
    {
        job.wanted = false;
        // Copied first, since erasing the entry destroys the job.
        const qint64 id = job.id;
        m_jobs.erase(id);
        post(id, error, {});
    }

    // Stops the reply without a callback and keeps the bytes written so far.
    void halt(Job &job)
    {
        // The job lets go of the reply before abort(): if that emits finished, the handler finds a
        // different reply pointer and leaves the job alone.
        if (NetworkReply *reply = std::exchange(job.reply, nullptr)) {
            // Bytes already received are kept, so a resume does not ask for them again.
            if (job.accepted && !job.writeFailed && job.file.isOpen()) {
                const QByteArray rest = reply->readAll();
                StorageVolume::current().write(job.file, rest.constData(), rest.size());
            }
            reply->abort();
            reply->deleteLater();
        }
        job.running = false;
        // Closing makes the size read through QFileInfo complete, and lets start() take the right
        // offset when it reopens the file.
        if (job.file.isOpen()) {
            job.file.flush();
            job.file.close();
        }
    }

    void headers(Job &job)
    {
        const int status = job.reply->statusCode();
        // Runs at each metadata change, so it waits for a status and does nothing once an answer
        // is accepted.
        if (status == 0 || job.accepted)
            return;
        const qint64 length = job.reply->contentLength();
        const QByteArray tag = job.reply->header("ETag");
        const QByteArray modified = job.reply->header("Last-Modified");
        // A part is accepted only if it begins exactly where the file ends; at any other start,
        // appending would leave a gap or repeat bytes.
        if (status == 206 && contentRangeStart(job.reply->header("Content-Range")) == job.offset) {
            job.accepted = true;
        } else if (status == 200) {
            // The server sends the whole file: start it over.
            job.file.resize(0);
            job.file.seek(0);
            job.offset = 0;
            job.accepted = true;
        } else if ((status == 416 || status == 206) && job.offset > 0) {
            // Ended on the next turn: a reply must not be aborted inside its own signal.
            job.restartFromZero = true;
            abortLater(job.reply);
            return;
        } else {
            job.httpFailed = true;
            return;
        }
        // From here on the file's bytes belong to this answer, so later resume data must carry its
        // validators, even empty ones.
        job.tag = tag;
        job.modified = modified;
        // The length covers this answer only: with 100 bytes on disk and 900 announced, the whole
        // file is 1000.
        job.expected = length >= 0 ? job.offset + length : -1;
        postResumeData(job);
    }

    void read(Job &job)
    {
        if (!job.accepted) {
            // The body of a refused answer, such as an error page, is thrown away so it never
            // reaches the partial file.
            job.reply->skip(job.reply->bytesAvailable());
            return;
        }
        while (job.reply && job.reply->bytesAvailable() > 0) {
            const QByteArray chunk = job.reply->read(kReadChunk);
            const qint64 written = StorageVolume::current().write(job.file, chunk.constData(), chunk.size());
            if (written != chunk.size()) {
                // Aborted on the next turn: the reply must not finish inside its own read.
                job.writeFailed = true;
                // A failed write may return a negative count. Clamping it to 0 makes -1 on a
                // 1000-byte chunk ask for room for 1000 bytes, not 1001.
                job.outOfSpace = StorageVolume::isFull(job.file.fileName(), chunk.size() - qMax<qint64>(written, 0));
                // Appending anything after the lost bytes would leave a hole, so read() now skips
                // the rest and halt() does not add what is still buffered.
                job.accepted = false;
                abortLater(job.reply);
                return;
            }
        }
        if (job.progressClock.elapsed() >= kProgressEveryMs) {
            job.progressClock.restart();
            postProgress(job);
        }
        if (job.resumeClock.elapsed() >= kResumeEveryMs) {
            job.resumeClock.restart();
            postResumeData(job);
        }
    }

    // Decides how a job ends. The order of the branches matters: a restart and a failed write both
    // abort the reply, so they are tested before the reply's own failure, and outOfSpace before
    // writeFailed because both are set together.
    void finished(Job &job)
    {
        // The reply can finish with bytes still buffered; they are written before its outcome is
        // looked at.
        if (job.reply && job.accepted && !job.writeFailed)
            read(job);
        const NetworkReply::Failure failure = job.reply ? job.reply->failure() : NetworkReply::Failure::Cancelled;
        job.reply = nullptr;
        job.running = false;
        const qint64 id = job.id;
        if (job.restartFromZero) {
            job.file.resize(0);
            job.tag.clear();
            job.modified.clear();
            // wanted is still true and the file still open. start() sees size 0 and sends no
            // Range.
            start(job);
            return;
        }
        // The branches below read the size by file name, so buffered bytes have to be on disk.
        job.file.flush();
        job.file.close();
        job.wanted = false;
        if (job.outOfSpace) {
            // What arrived is good: it waits on disk until there is room for the rest.
            const QByteArray resume = QFileInfo(job.file.fileName()).size() > 0 ? resumeData(job) : QByteArray();
            if (resume.isEmpty())
                QFile::remove(job.file.fileName());
            m_jobs.erase(id);
            post(id, DownloadSession::kOutOfSpace, resume);
        } else if (job.writeFailed) {
            QFile::remove(job.file.fileName());
            m_jobs.erase(id);
            post(id, DownloadSession::kCannotWriteToFile, {});
        } else if (job.httpFailed || failure != NetworkReply::Failure::None) {
            const int code = job.httpFailed ? DownloadSession::kBadServerResponse : errorCodeFor(failure);
            // Bytes from before the failure survive it: a 500 answer to a request from offset 100
            // leaves those 100 bytes and resume data for them. An empty file is removed instead.
            const QByteArray resume = QFileInfo(job.file.fileName()).size() > 0 ? resumeData(job) : QByteArray();
            if (resume.isEmpty())
                QFile::remove(job.file.fileName());
            m_jobs.erase(id);
            post(id, code, resume);
        } else {
            const qint64 size = QFileInfo(job.file.fileName()).size();
            // With 1000 expected, 600 bytes on disk yield resume data, while 1100 are deleted.
            if (job.expected >= 0 && size != job.expected) {
                // Short: continue later from what is there. Long: the bytes cannot be trusted.
                const QByteArray resume = size < job.expected ? resumeData(job) : QByteArray();
                if (resume.isEmpty())
                    QFile::remove(job.file.fileName());
                m_jobs.erase(id);
                post(id, DownloadSession::kNetworkConnectionLost, resume);
            } else {
                postProgress(job);
                // Blocks this thread, so the other jobs pause too. Commands issued meanwhile stay
                // queued, which keeps the job valid until it is erased below. The removal after it
                // does nothing if a receiver renamed the file.
                handOver(id, job.file.fileName());
                QFile::remove(job.file.fileName());
                m_jobs.erase(id);
                post(id, 0, {});
            }
        }
        startWaiting();
    }

    // Takes the size from the disk by name, so callers flush or close the file first.
    QByteArray resumeData(const Job &job) const
    {
        DownloadResumeData data;
        data.localPath = job.file.fileName();
        data.url = job.url;
        data.bytesReceived = QFileInfo(job.file.fileName()).size();
        data.entityTag = job.tag;
        data.lastModified = job.modified;
        return data.toPlist();
    }

    void postProgress(const Job &job)
    {
        const qint64 written = job.file.isOpen() ? job.file.size() : QFileInfo(job.file.fileName()).size();
        const qint64 expected = job.expected;
        const qint64 id = job.id;
        // The transfer is looked up when the call runs, because it may have completed in the
        // meantime.
        QMetaObject::invokeMethod(m_session, [session = m_session, id, written, expected] {
            if (DownloadTransfer *transfer = session->transfer(id))
                emit session->didWriteData(transfer, written, expected);
        }, Qt::QueuedConnection);
    }

    void postResumeData(Job &job)
    {
        job.file.flush();
        const QByteArray data = resumeData(job);
        const qint64 id = job.id;
        QMetaObject::invokeMethod(m_session, [session = m_session, id, data] {
            if (DownloadTransfer *transfer = session->transfer(id))
                emit session->didProduceResumeData(transfer, data);
        }, Qt::QueuedConnection);
    }

    // The main thread takes the file while this thread waits; a closing session stops waiting.
    void handOver(qint64 id, const QString &path)
    {
        // Shared by both sides: if the wait ends early because the session closes, the queued call
        // still holds a valid semaphore.
        auto done = std::make_shared<QSemaphore>();
        QMetaObject::invokeMethod(m_session, [session = m_session, id, path, done] {
            if (DownloadTransfer *transfer = session->transfer(id))
                emit session->didFinishDownloading(transfer, path);
            // Released even when the transfer is gone, or the worker would go on waiting.
            done->release();
        }, Qt::QueuedConnection);
        while (!done->tryAcquire(1, 20)) {
            if (m_session->m_closing)
                return;
        }
    }

    void post(qint64 id, int error, const QByteArray &resume)
    {
        QMetaObject::invokeMethod(m_session, [session = m_session, id, error, resume] {
            session->completed(id, error, resume);
        }, Qt::QueuedConnection);
    }

    DownloadSession *m_session;
    NetworkAccess *m_access = nullptr;
    std::map<qint64, std::unique_ptr<Job>> m_jobs;
};

DownloadTransfer::DownloadTransfer(DownloadSession *session, qint64 identifier, const QUrl &url, const QString &partPath)
    : QObject(session), m_session(session), m_identifier(identifier), m_url(url), m_partPath(partPath)
{
}

void DownloadTransfer::resume()
{
    if (m_state != State::Suspended)
        return;
    // Set at once, before the worker acts, so a Running transfer may still be waiting for a
    // connection.
    m_state = State::Running;
    m_session->toWorker([id = m_identifier](DownloadSessionWorker &worker) { worker.resume(id); });
}

void DownloadTransfer::suspend()
{
    if (m_state != State::Running)
        return;
    m_state = State::Suspended;
    m_session->toWorker([id = m_identifier](DownloadSessionWorker &worker) { worker.suspend(id); });
}

void DownloadTransfer::cancel()
{
    if (m_state == State::Canceling || m_state == State::Completed)
        return;
    m_state = State::Canceling;
    m_session->toWorker([id = m_identifier](DownloadSessionWorker &worker) { worker.cancel(id, false); });
}

void DownloadTransfer::cancelByProducingResumeData(std::function<void(const QByteArray &)> handler)
{
    if (m_state == State::Canceling || m_state == State::Completed)
        return;
    m_state = State::Canceling;
    // Stored before the command is queued, so it is there when the worker's answer comes back.
    if (handler)
        m_session->m_resumeHandlers.insert(m_identifier, std::move(handler));
    m_session->toWorker([id = m_identifier](DownloadSessionWorker &worker) { worker.cancel(id, true); });
}

DownloadSession::DownloadSession(const QString &partDir, QObject *parent) : QObject(parent), m_partDir(partDir)
{
    QDir().mkpath(m_partDir);
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("DownloadSession"));
    // Has no parent, because moveToThread() refuses an object that has one.
    m_worker = new DownloadSessionWorker(this);
    m_worker->moveToThread(m_thread);
    m_thread->start();
}

DownloadSession::~DownloadSession()
{
    // Must be set before the blocking call: a worker waiting in handOver() needs this thread,
    // which is about to wait for the worker. The flag ends that wait within about 20 ms, and
    // shutdown() gets its turn.
    m_closing = true;
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->shutdown(); }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    // Deleted only after the thread has stopped, so no command can still be running on it.
    delete m_worker;
    delete m_thread;
}

DownloadTransfer *DownloadSession::makeTransfer(const QUrl &url, const QString &partPath, const QByteArray &tag,
                                                const QByteArray &modified)
{
    const qint64 id = m_nextIdentifier++;
    auto *transfer = new DownloadTransfer(this, id, url, partPath);
    m_transfers.insert(id, transfer);
    // Queued before the caller gets the transfer, so a resume() on it always finds the job.
    toWorker([id, url, partPath, tag, modified](DownloadSessionWorker &worker) {
        worker.add(id, url, partPath, tag, modified);
    });
    return transfer;
}

DownloadTransfer *DownloadSession::downloadTaskWithUrl(const QUrl &url)
{
    if (!NetworkReplies::isWebAddress(url))
        return nullptr;
    const QString part = m_partDir + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces)
                         + QStringLiteral(".part");
    return makeTransfer(url, part, {}, {});
}

DownloadTransfer *DownloadSession::downloadTaskWithResumeData(const QByteArray &resumeData)
{
    DownloadResumeData data;
    if (!DownloadResumeData::fromPlist(resumeData, &data) || !NetworkReplies::isWebAddress(data.url))
        return nullptr;
    // Resume data is read from disk: never let it point the writes elsewhere.
    if (!insideFolder(data.localPath, m_partDir) || !QFileInfo::exists(data.localPath))
        return downloadTaskWithUrl(data.url);
    // The stored validators go along and become the If-Range of the first request.
    return makeTransfer(data.url, data.localPath, data.entityTag, data.lastModified);
}

QList<DownloadTransfer *> DownloadSession::allTasks() const
{
    return m_transfers.values();
}

void DownloadSession::removeStrayParts(const QStringList &keep)
{
    QStringList kept;
    for (const QString &path : keep)
        kept.append(QFileInfo(path).fileName());
    // Files of live transfers are kept whether or not the caller named them. File names suffice
    // for the comparison, as the parts lie in one folder.
    for (const DownloadTransfer *transfer : m_transfers)
        kept.append(QFileInfo(transfer->partPath()).fileName());
    const QDir dir(m_partDir);
    for (const QString &name : dir.entryList({QStringLiteral("*.part")}, QDir::Files)) {
        if (!kept.contains(name))
            QFile::remove(dir.filePath(name));
    }
}

void DownloadSession::toWorker(std::function<void(DownloadSessionWorker &)> work)
{
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, work = std::move(work)] { work(*worker); },
                              Qt::QueuedConnection);
}

DownloadTransfer *DownloadSession::transfer(qint64 identifier) const
{
    return m_transfers.value(identifier);
}

void DownloadSession::completed(qint64 identifier, int error, const QByteArray &resumeData)
{
    // Taking the entry out gives each transfer one didComplete, even when a cancel and a finish
    // cross and both post a completion.
    DownloadTransfer *transfer = m_transfers.take(identifier);
    if (!transfer)
        return;
    transfer->m_state = DownloadTransfer::State::Completed;
    emit didComplete(transfer, error, resumeData);
    // Deferred, so the pointer stays valid for the receivers of didComplete.
    transfer->deleteLater();
}
