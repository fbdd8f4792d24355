/*
 * Tells whether an address or a path lies in a folder by making both sides absolute, cleaning them
 * and comparing their text as a prefix.
 */
#include "platform/web/BundlePages.h"

#include "platform/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace BundlePages {

QString clientFolder()
{
    return QDir::cleanPath(QFileInfo(AppPaths::bundleFile(QStringLiteral("H5Resource.bundle/client"))).absoluteFilePath());
}

bool isInside(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString cleanPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString cleanFolder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    // The closing slash keeps siblings out: against "/a/client" alone, "/a/client2/x.html" would
    // match as well.
    if (!cleanFolder.endsWith(QLatin1Char('/')))
        cleanFolder += QLatin1Char('/');
    return cleanPath.startsWith(cleanFolder);
}

bool contains(const QUrl &url)
{
    // A file address with a host names another machine's file.
    if (!url.isLocalFile() || !url.host().isEmpty())
        return false;
    return isInside(url.toLocalFile(), clientFolder());
}

} // namespace BundlePages
