#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace AppPaths {

QString documentsDir()
{
    QString dir = qEnvironmentVariable("LUMORA_HOME");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    dir = QDir::cleanPath(dir);
    if (!QFileInfo(dir).isDir()) {
        // Folders above the documents folder are the system's; the documents folder is ours.
        QDir().mkpath(QFileInfo(dir).absolutePath());
        makeOwnerOnlyFolder(dir);
    }
    return dir;
}

bool makeOwnerOnlyFolder(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).absolutePath();
    if (parent == clean || !makeOwnerOnlyFolder(parent))
        return false;
    constexpr QFileDevice::Permissions ownerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    return QDir().mkdir(clean, ownerOnly) || QFileInfo(clean).isDir();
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
