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

QString filePathForUrl(const QUrl &url)
{
    if (!url.isValid() || url.isEmpty())
        return {};
    const QString last = url.fileName();
    if (last.contains(QLatin1Char('/')) || last.contains(QLatin1Char('\\')))
        return {};
    const QByteArray digest =
        QCryptographicHash::hash(url.toString(QUrl::FullyEncoded).toUtf8(), QCryptographicHash::Md5).toHex();
    return QDir(folder()).filePath(QString::fromLatin1(digest) + QLatin1Char('_') + last);
}

QString existingFilePathForUrl(const QUrl &url)
{
    const QString path = filePathForUrl(url);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

} // namespace RemoteFileCachePath
