#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class BaseLogger;
class FileLogger;

// The app's logging facade with the levels info, debug, error, wtf and crash. A fixed matrix
// decides which logger takes which level: info reaches the console only, debug nothing,
// error, wtf and crash the console and the day's log file. Nothing is logged before setup.
class LogUtil final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LogUtil)

public:
    // The tenant code and user name of the current user, or nulls without one.
    using UserProvider = std::function<std::pair<QString, QString>()>;

    explicit LogUtil(QObject *parent = nullptr);
    ~LogUtil() override;

    // Makes the shared instance with its loggers; once, at start-up.
    static void setup();
    static LogUtil *shared();
    // Ends logging: writes what is pending and drops the shared instance (tests).
    static void teardown();

    static void setUserProvider(UserProvider provider);

    static void info(const QString &message);
    static void debug(const QString &message);
    static void error(const QString &message);
    static void wtf(const QString &message);
    static void crash(const QString &message);

    static void innerLogger(qint64 type, const QString &message);
    bool needLog(int loggerIndex, qint64 type) const;

    // Writes the pending entries of the file logger now (saving all data, quitting).
    static void flush();
    FileLogger *fileLogger() const;

private:
    std::vector<std::unique_ptr<BaseLogger>> m_loggers;
    std::unique_ptr<BaseLogger> m_serverLogger;
};
