#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace AppPaths {

QString documentsDir()
{
    QString dir = qEnvironmentVariable("LUMORA_HOME");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(dir);
    return QDir::cleanPath(dir);
}

QString documentsFile(const QString &relativePath)
{
    return QDir(documentsDir()).filePath(relativePath);
}

QString bundleDir()
{
    QString dir = qEnvironmentVariable("LUMORA_BUNDLE");
    if (dir.isEmpty())
        dir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bundle"));
    return QDir::cleanPath(dir);
}

QString bundleFile(const QString &relativePath)
{
    return QDir(bundleDir()).filePath(relativePath);
}

} // namespace AppPaths
