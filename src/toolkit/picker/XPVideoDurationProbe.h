#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

class DurationReader;
class QTimer;

// Reads the durations of video files from their media metadata, one file at a time on the
// main thread (the media back end loads the file in its own threads; the main thread only
// waits for its answers). A file the back end cannot read has no duration.
class XPVideoDurationProbe final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(XPVideoDurationProbe)

public:
    using Durations = QHash<QString, std::optional<double>>;

    explicit XPVideoDurationProbe(QObject *parent = nullptr);
    ~XPVideoDurationProbe() override;

    // Seconds by path, for every path; `done` runs on the main thread. Files probed before
    // and unchanged since are answered from memory.
    void probe(const QStringList &paths, std::function<void(const Durations &)> done);

    // How long one file may take before it counts as unreadable.
    static constexpr int timeoutMs = 8000;

private:
    struct Job
    {
        QStringList paths;
        std::function<void(const Durations &)> done;
        Durations found;
    };

    void next();
    void settle(const std::optional<double> &duration);
    static QString memoryKey(const QString &path);

    QList<Job> m_jobs;
    DurationReader *m_reader = nullptr;
    QTimer *m_timeout = nullptr;
    // The file being read; kept until the next one starts.
    QString m_current;
    bool m_settling = false;
    QHash<QString, std::optional<double>> m_memory;
};
