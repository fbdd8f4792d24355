/*
 * Turns an entry into its one-line text, with numbers outside the enum named as unknown.
 */
#include "core/log/LogModel.h"

QString LogModel::levelName(qint64 type)
{
    switch (type) {
    case Info: return QStringLiteral("INFO");
    case Debug: return QStringLiteral("DEBUG");
    case Error: return QStringLiteral("ERROR");
    case Wtf: return QStringLiteral("WTF");
    case Crash: return QStringLiteral("CRASH");
    default: return QStringLiteral("UNKNOWN TYPE");
    }
}

QString LogModel::description() const
{
    // One arg() call fills every placeholder, so a "%1" inside the message stays as written. Null
    // user fields give "[-]".
    return QStringLiteral("[%1][%2-%3][%4]-%5")
        .arg(levelName(loggerType), tenantCode, username,
             date.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")), info);
}
