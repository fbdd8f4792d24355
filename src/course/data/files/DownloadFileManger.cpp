/*
 * Turns remote addresses into names, paths and file URLs inside one cache folder, leaving the
 * choice of folder, the naming and the existence check to RemoteFileCachePath. The methods that
 * return a QUrl wrap those that return a path. An empty path stands for failure along the whole
 * chain and comes out as an empty QUrl.
 */
#include "course/data/files/DownloadFileManger.h"

#include "toolkit/html5/RemoteFileCachePath.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

DownloadFileManger *DownloadFileManger::shareDownloadFileManager()
{
    // No state: the folder follows the documents folder on every call.
    static DownloadFileManger instance;
    instance.createRootDirectoryIfNeed();
    return &instance;
}

void DownloadFileManger::createRootDirectoryIfNeed() const
{
    RemoteFileCachePath::folder();
}

QString DownloadFileManger::downloadResDir() const
{
    return RemoteFileCachePath::folder();
}

QString DownloadFileManger::pathWithFileName(const QString &name) const
{
    // With separators refused, a lone "." or ".." could still name the folder itself or its
    // parent. A name such as "a..b" passes, since the dots are compared with the whole name.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return QDir(downloadResDir()).filePath(name);
}

QString DownloadFileManger::filenameFromUrl(const QUrl &url)
{
    return RemoteFileCachePath::fileNameForUrl(url);
}

QString DownloadFileManger::filenameFromUrl(const QUrl &url, const QString &name)
{
    // A null name would mean "the address's own"; the caller asked for a given one.
    return RemoteFileCachePath::fileNameForUrl(url, name.isNull() ? QLatin1String("") : name);
}

QString DownloadFileManger::filepathWithUrl(const QUrl &url) const
{
    return RemoteFileCachePath::filePathForUrl(url);
}

QString DownloadFileManger::filepathWithUrl(const QUrl &url, const QString &name) const
{
    // An empty name from filenameFromUrl() is refused by pathWithFileName(), so the answer is an
    // empty path and not the bare folder.
    return pathWithFileName(filenameFromUrl(url, name));
}

QUrl DownloadFileManger::fileUrlWithUrl(const QUrl &url) const
{
    const QString path = filepathWithUrl(url);
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}

QString DownloadFileManger::filepathCheckExistWithUrl(const QUrl &url) const
{
    return RemoteFileCachePath::existingFilePathForUrl(url);
}

QUrl DownloadFileManger::fileUrlCheckExistWithUrl(const QUrl &url) const
{
    const QString path = filepathCheckExistWithUrl(url);
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path);
}
