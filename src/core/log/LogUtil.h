#pragma once

#include <QString>

// The app's logging facade with the levels info, debug, error, wtf and crash.
class LogUtil final
{
public:
    LogUtil() = delete;

    static void info(const QString &message);
    static void debug(const QString &message);
    static void error(const QString &message);
    static void wtf(const QString &message);
    static void crash(const QString &message);
};
