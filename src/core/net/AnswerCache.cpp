#include "core/net/AnswerCache.h"

#include "platform/AppPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

QString folder()
{
    return AppPaths::documentsFile(QStringLiteral("AnswerCache"));
}

QString fileFor(const QUrl &url)
{
    const QByteArray digest = QCryptographicHash::hash(url.toString(QUrl::FullyEncoded).toUtf8(),
                                                       QCryptographicHash::Sha1).toHex();
    return QDir(folder()).filePath(QString::fromLatin1(digest));
}

} // namespace

namespace AnswerCache {

QByteArray load(const QUrl &url)
{
    QFile file(fileFor(url));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void store(const QUrl &url, const QByteArray &body)
{
    QDir().mkpath(folder());
    QSaveFile file(fileFor(url));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(body);
    file.commit();
}

void clear()
{
    QDir(folder()).removeRecursively();
}

} // namespace AnswerCache
