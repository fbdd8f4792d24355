/*
 * Answers batches of paths with their durations, reading one file at a time from a queue of jobs.
 * probe queues a job and calls next if nothing is being read; next takes known files from memory
 * and gives the first unknown one to a reader. The reader's answer, the timeout or a reader that
 * could not be had leads to settle, which stores the result from the event loop and calls next
 * again. A non-empty m_current marks a read in progress.
 */
#include "toolkit/picker/XPVideoDurationProbe.h"

#include "platform/media/DurationReader.h"
#include "platform/media/MediaModule.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

XPVideoDurationProbe::XPVideoDurationProbe(QObject *parent)
    : QObject(parent)
    , m_timeout(new QTimer(this))
{
    m_timeout->setSingleShot(true);
    m_timeout->setInterval(timeoutMs);
    connect(m_timeout, &QTimer::timeout, this, [this] {
        if (!m_current.isEmpty() && !m_settling)
            settle(std::nullopt);
    });
}

XPVideoDurationProbe::~XPVideoDurationProbe() = default;

// The key carries the modification time in milliseconds and the size, as in
// `a.mp4@1700000000000/5120`, so a changed file misses its old entry and is read again.
QString XPVideoDurationProbe::memoryKey(const QString &path)
{
    const QFileInfo info(path);
    return path + QLatin1Char('@') + QString::number(info.lastModified().toMSecsSinceEpoch()) + QLatin1Char('/')
           + QString::number(info.size());
}

void XPVideoDurationProbe::probe(const QStringList &paths, std::function<void(const Durations &)> done)
{
    m_jobs.append(Job{paths, std::move(done), {}});
    if (m_current.isEmpty())
        next();
}

void XPVideoDurationProbe::next()
{
    while (!m_jobs.isEmpty()) {
        Job &job = m_jobs.first();
        while (!job.paths.isEmpty()) {
            const QString path = job.paths.first();
            const auto known = m_memory.constFind(memoryKey(path));
            if (known != m_memory.constEnd()) {
                job.found.insert(path, known.value());
                job.paths.removeFirst();
                continue;
            }
            m_current = path;
            // A reader of its own for every file: one that met an error may carry it over
            // to the next file.
            MediaModule *media = MediaModule::shared();
            m_reader = media ? media->readDuration(path, this) : nullptr;
            if (!m_reader) {
                settle(std::nullopt);
                return;
            }
            DurationReader *reader = m_reader;
            connect(reader, &DurationReader::settled, this, [this, reader](double seconds) {
                // An answer from a reader already replaced, or one that comes after the timeout
                // has settled the file, is ignored.
                if (reader == m_reader && !m_settling)
                    settle(seconds > 0 ? std::optional<double>(seconds) : std::nullopt);
            });
            m_timeout->start();
            return;
        }
        Job finished = m_jobs.takeFirst();
        if (finished.done)
            finished.done(finished.found);
    }
}

void XPVideoDurationProbe::settle(const std::optional<double> &duration)
{
    m_timeout->stop();
    m_settling = true;
    const QString path = m_current;
    // Let go of the file before the next one (and before its owner may delete it).
    QMetaObject::invokeMethod(
        this,
        [this, path, duration] {
            m_current.clear();
            m_settling = false;
            // Outside the reader's own signal: it can go at once.
            delete std::exchange(m_reader, nullptr);
            // Failures are remembered too: a file that timed out is not tried again until its time
            // or size changes.
            m_memory.insert(memoryKey(path), duration);
            if (!m_jobs.isEmpty()) {
                m_jobs.first().found.insert(path, duration);
                // A path listed twice in the job is read once, as all its copies go together.
                m_jobs.first().paths.removeAll(path);
            }
            next();
        },
        Qt::QueuedConnection);
}
