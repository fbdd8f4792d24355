/*
 * Sends each message to the console and file loggers that a fixed table allows for its level. The
 * static calls find the shared instance and do nothing until setup() has made it. Each entry is
 * stamped with the time and with the user that the provider names at that moment. flush() and the
 * destructor push pending file entries to disk, and flush() also renews the user in the crash
 * prefix.
 */
#include "core/log/LogUtil.h"

#include "core/crash/CrashCapture.h"
#include "core/log/FileLogger.h"
#include "core/log/LogModel.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The QPointer turns null when the application object deletes its child, so a late log call finds
// nothing instead of a dead object.
QPointer<LogUtil> &sharedSlot()
{
    static QPointer<LogUtil> instance;
    return instance;
}

LogUtil::UserProvider &userProvider()
{
    static LogUtil::UserProvider provider;
    return provider;
}

// Rows: levels info, debug, error, wtf, crash. Columns: console, file, server. A cell lets
// an entry through when it holds 2.
constexpr int kLogSetting[5][3] = {
    {2, 1, 0},
    {1, 0, 0},
    {2, 2, 2},
    {2, 2, 2},
    {2, 2, 2},
};

} // namespace

LogUtil::LogUtil(QObject *parent)
    : QObject(parent)
{
    // The order is fixed: the index is the column in kLogSetting, and fileLogger() expects the
    // file logger at 1.
    m_loggers.push_back(std::make_unique<ConsoleLogger>());
    m_loggers.push_back(std::make_unique<FileLogger>());
    // Kept outside m_loggers, so the loop in innerLogger() never reaches it.
    m_serverLogger = std::make_unique<ServerLogger>();
}

LogUtil::~LogUtil()
{
    // Entries still waiting for the timer would otherwise be lost with the logger.
    if (FileLogger *file = fileLogger())
        file->saveNow();
}

void LogUtil::setup()
{
    if (!sharedSlot())
        sharedSlot() = new LogUtil(QCoreApplication::instance());
}

LogUtil *LogUtil::shared()
{
    return sharedSlot();
}

void LogUtil::teardown()
{
    // Deleting null is harmless, so this may run before setup() or twice.
    delete sharedSlot().data();
}

void LogUtil::setUserProvider(UserProvider provider)
{
    userProvider() = std::move(provider);
}

FileLogger *LogUtil::fileLogger() const
{
    return m_loggers.size() > 1 ? dynamic_cast<FileLogger *>(m_loggers[1].get()) : nullptr;
}

bool LogUtil::needLog(int loggerIndex, qint64 type) const
{
    if (type < 0 || type > 4 || loggerIndex < 0 || loggerIndex > 2)
        return false;
    // Only 2 passes: an info entry has 2 for the console and 1 for the file, so it reaches the
    // console alone.
    return kLogSetting[type][loggerIndex] == 2;
}

void LogUtil::innerLogger(qint64 type, const QString &message)
{
    LogUtil *self = shared();
    if (!self)
        return;
    for (int index = 0; index < int(self->m_loggers.size()); ++index) {
        if (!self->needLog(index, type))
            continue;
        LogModel entry;
        entry.loggerType = type;
        entry.date = QDateTime::currentDateTime();
        entry.info = message;
        // Without a provider the user fields stay null.
        if (userProvider()) {
            const auto [tenant, user] = userProvider()();
            entry.tenantCode = tenant;
            entry.username = user;
        }
        self->m_loggers[index]->log(entry);
    }
}

void LogUtil::info(const QString &message) { innerLogger(LogModel::Info, message); }
void LogUtil::debug(const QString &message) { innerLogger(LogModel::Debug, message); }
void LogUtil::error(const QString &message) { innerLogger(LogModel::Error, message); }
void LogUtil::wtf(const QString &message) { innerLogger(LogModel::Wtf, message); }
void LogUtil::crash(const QString &message) { innerLogger(LogModel::Crash, message); }

void LogUtil::flush()
{
    if (LogUtil *self = shared()) {
        if (FileLogger *file = self->fileLogger())
            file->saveNow();
    }
    // The crash line names the user of the moment.
    if (userProvider()) {
        const auto [tenant, user] = userProvider()();
        CrashCapture::setUser(tenant, user);
    }
}
