#pragma once

#include "core/log/BaseLogger.h"
#include "core/log/LogModel.h"

#include <QList>
#include <QObject>
#include <QString>

class QTimer;

// Collects entries and appends them to the day's file "log/log_yyyy-MM-dd.txt" in the
// documents folder every 120 seconds, and at once for a crash entry.
class FileLogger final : public QObject, public BaseLogger
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FileLogger)

public:
    explicit FileLogger(QObject *parent = nullptr);
    ~FileLogger() override;

    void log(const LogModel &entry) override;
    // Writes the pending entries to the file of today's date.
    void saveNow();

    QString fileDir() const { return m_fileDir; }
    static QString fileNameForDay(const QDate &day);
    int pendingCount() const { return int(m_logs.size()); }

    static constexpr int kFlushIntervalMs = 120 * 1000;

private:
    void setupTimer();
    bool appendToFile(const QString &path, const QByteArray &bytes) const;

    QString m_fileDir;
    QList<LogModel> m_logs;
    QTimer *m_timer = nullptr;
};
