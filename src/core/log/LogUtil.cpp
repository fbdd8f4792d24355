#include "core/log/LogUtil.h"

#include <QDebug>

void LogUtil::info(const QString &message)
{
    qInfo().noquote() << "INFO" << message;
}

void LogUtil::debug(const QString &)
{
}

void LogUtil::error(const QString &message)
{
    qWarning().noquote() << "ERROR" << message;
}

void LogUtil::wtf(const QString &message)
{
    qWarning().noquote() << "WTF" << message;
}

void LogUtil::crash(const QString &message)
{
    qCritical().noquote() << "CRASH" << message;
}
