#include "core/log/FileLogger.h"

#include "core/crash/CrashCapture.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QTimer>

FileLogger::FileLogger(QObject *parent)
    : QObject(parent)
    , m_fileDir(AppPaths::documentsFile(QStringLiteral("log")))
{
    AppPaths::makeOwnerOnlyFolder(m_fileDir);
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

    const QString path = QDir(m_fileDir).filePath(fileNameForDay(QDate::currentDate()));
    // The crash handler writes to the file of the current day too.
    CrashCapture::setLogFilePath(path);
    // Entries that could not be written wait for the next flush rather than being lost.
    if (appendToFile(path, text.toUtf8()))
        m_logs.clear();
}

bool FileLogger::appendToFile(const QString &path, const QByteArray &bytes) const
{
    // The entries hold user names and server answers: the folder and files are the owner's.
    if (!AppPaths::makeOwnerOnlyFolder(m_fileDir))
        return false;
    QFile file(path);
    const bool created = !file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    if (created)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(bytes) == bytes.size() && file.flush();
}
