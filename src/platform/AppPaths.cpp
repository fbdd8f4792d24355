#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <sys/stat.h>

namespace {

// The process's file-creation mask as it was given, read before main() while no thread can
// make a file in the instant the mask is cleared to read it.
const mode_t startMask = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}();

QFileDevice::Permissions permissionsOf(mode_t mode)
{
    QFileDevice::Permissions permissions;
    const auto grant = [&](mode_t bit, QFileDevice::Permissions flags) {
        if (mode & bit)
            permissions |= flags;
    };
    grant(S_IRUSR, QFileDevice::ReadOwner | QFileDevice::ReadUser);
    grant(S_IWUSR, QFileDevice::WriteOwner | QFileDevice::WriteUser);
    grant(S_IXUSR, QFileDevice::ExeOwner | QFileDevice::ExeUser);
    grant(S_IRGRP, QFileDevice::ReadGroup);
    grant(S_IWGRP, QFileDevice::WriteGroup);
    grant(S_IXGRP, QFileDevice::ExeGroup);
    grant(S_IROTH, QFileDevice::ReadOther);
    grant(S_IWOTH, QFileDevice::WriteOther);
    grant(S_IXOTH, QFileDevice::ExeOther);
    return permissions;
}

} // namespace

namespace AppPaths {

QString documentsPath()
{
    QString dir = qEnvironmentVariable("LUMORA_HOME");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir::cleanPath(dir);
}

QString documentsDir()
{
    const QString dir = documentsPath();
    if (!QFileInfo(dir).isDir()) {
        // Folders above the documents folder are the system's; the documents folder is ours.
        makeUsualFolder(QFileInfo(dir).absolutePath());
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

void makeNewFilesOwnerOnly()
{
    ::umask(S_IRWXG | S_IRWXO);
}

QFileDevice::Permissions usualFilePermissions()
{
    return permissionsOf(0666 & ~startMask);
}

QFileDevice::Permissions usualFolderPermissions()
{
    return permissionsOf(0777 & ~startMask);
}

bool makeUsualFolder(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).absolutePath();
    if (parent == clean || !makeUsualFolder(parent))
        return false;
    // mkdir() narrows any mode by the mask; the usual modes are given after.
    if (!QDir().mkdir(clean))
        return QFileInfo(clean).isDir();
    return QFile::setPermissions(clean, usualFolderPermissions());
}

bool isWritableFolder(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return false;
    // Asked by making a file: permissions alone do not tell a read-only mount.
    QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".write-probe-XXXXXX")));
    return probe.open();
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
