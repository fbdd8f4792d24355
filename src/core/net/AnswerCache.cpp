#include "core/net/AnswerCache.h"

#include "platform/AppPaths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <atomic>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

std::atomic<quint64> g_session{1};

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

// Drops the oldest answers until the folder fits the capacity.
void trim()
{
    const QFileInfoList files = QDir(folder()).entryInfoList(QDir::Files, QDir::Time | QDir::Reversed);
    qint64 total = 0;
    for (const QFileInfo &file : files)
        total += file.size();
    for (const QFileInfo &file : files) {
        if (total <= AnswerCache::kCapacityBytes)
            break;
        if (QFile::remove(file.absoluteFilePath()))
            total -= file.size();
    }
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
    if (body.size() > kCapacityBytes || !AppPaths::makeOwnerOnlyFolder(folder()))
        return;
    const QString path = fileFor(url);
    // Most first pages come back unchanged: writing them again costs a disk sync on every
    // screen opened. The kept file is only marked as just used, so trimming still drops the
    // least recently used first (to the nanosecond, which a QDateTime cannot give).
    if (load(url) == body) {
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0);
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(body);
    if (file.commit())
        trim();
}

void store(const QUrl &url, const QByteArray &body, quint64 session)
{
    if (session == g_session.load())
        store(url, body);
}

void clear()
{
    endSession();
    QDir(folder()).removeRecursively();
}

quint64 session()
{
    return g_session.load();
}

void endSession()
{
    ++g_session;
}

} // namespace AnswerCache
