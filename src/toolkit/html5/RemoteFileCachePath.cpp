/*
 * Maps a remote address to the one local file that may hold its content. The name is built from
 * the address alone, so a writer and a later reader reach the same path without sharing any state.
 * An empty string stands for "no usable name" and passes up through the path functions, so callers
 * test for it before opening a file.
 */
#include "toolkit/html5/RemoteFileCachePath.h"

#include "platform/AppPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace RemoteFileCachePath {

QString folder()
{
    const QString path = AppPaths::documentsFile(QStringLiteral("DowloadRes"));
    QDir().mkpath(path);
    return path;
}

QString fileNameForUrl(const QUrl &url, const QString &name)
{
    if (!url.isValid() || url.isEmpty())
        return {};
    // Only a null name falls back to the address; an empty but non-null one is kept, and the
    // result then ends in "_".
    const QString last = name.isNull() ? url.fileName() : name;
    if (last.contains(QLatin1Char('/')) || last.contains(QLatin1Char('\\')) || last == QLatin1String(".")
        || last == QLatin1String("..") || last.contains(QChar(0)))
        return {};
    // The whole encoded address is hashed, query included, so "a.pdf?v=1" and "a.pdf?v=2" get
    // separate files although both end in "a.pdf".
    const QByteArray digest =
        QCryptographicHash::hash(url.toString(QUrl::FullyEncoded).toUtf8(), QCryptographicHash::Md5).toHex();
    return QString::fromLatin1(digest) + QLatin1Char('_') + last;
}

QString filePathForUrl(const QUrl &url, const QString &name)
{
    const QString fileName = fileNameForUrl(url, name);
    return fileName.isEmpty() ? QString() : QDir(folder()).filePath(fileName);
}

QString existingFilePathForUrl(const QUrl &url)
{
    const QString path = filePathForUrl(url);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

} // namespace RemoteFileCachePath
