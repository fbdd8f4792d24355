#pragma once

#include <QDateTime>
#include <QString>

// One log entry: its level, moment, message and the user it happened to.
struct LogModel
{
    enum Type : qint64 { Info = 0, Debug = 1, Error = 2, Wtf = 3, Crash = 4 };

    qint64 loggerType = Info;
    QDateTime date;
    QString info;
    // Null when there was no current user.
    QString tenantCode;
    QString username;

    // "[LEVEL][tenant-user][yyyy-MM-dd HH:mm:ss.SSS]-message"
    QString description() const;
    static QString levelName(qint64 type);
};
