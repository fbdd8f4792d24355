#include "core/log/FileLogger.h"

#include "core/crash/CrashCapture.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTimer>

FileLogger::FileLogger(QObject *parent)
    : QObject(parent)
    , m_fileDir(AppPaths::documentsFile(QStringLiteral("log")))
{
    QDir().mkpath(m_fileDir);
    setupTimer();
    CrashCapture::setLogFilePath(QDir(m_fileDir).filePath(fileNameForDay(QDate::currentDate())));
}

FileLogger::~FileLogger() = default;

QString FileLogger::fileNameForDay(const QDate &day)
{
    return QStringLiteral("log_%1.txt").arg(day.toString(QStringLiteral("yyyy-MM-dd")));
}

void FileLogger::setupTimer()
{
    m_timer = new QTimer(this);
    m_timer->setInterval(kFlushIntervalMs);
    connect(m_timer, &QTimer::timeout, this, &FileLogger::saveNow);
    m_timer->start();
}

void FileLogger::log(const LogModel &entry)
{
    m_logs.append(entry);
    if (entry.loggerType == LogModel::Crash)
        saveNow();
}

void FileLogger::saveNow()
{
    QString text;
    for (const LogModel &entry : std::as_const(m_logs))
        text += entry.description() + QLatin1Char('\n');
    m_logs.clear();

    const QString path = QDir(m_fileDir).filePath(fileNameForDay(QDate::currentDate()));
    // The crash handler writes to the file of the current day too.
    CrashCapture::setLogFilePath(path);
    const QByteArray bytes = text.toUtf8();
    QFile existing(path);
    if (existing.exists()) {
        if (existing.open(QIODevice::WriteOnly | QIODevice::Append))
            existing.write(bytes);
        return;
    }
    QDir().mkpath(m_fileDir);
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
        file.commit();
    }
}
