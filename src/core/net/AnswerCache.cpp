#include "core/net/AnswerCache.h"

#include "platform/AppPaths.h"

#include <QCache>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

std::atomic<quint64> g_session{1};

// Its path alone: a look for a kept answer asks the disk nothing when the answer is in memory.
// Storing makes the folder. Joined as text, the documents path being clean: the look runs on
// every screen opened.
QString folder()
{
    return AppPaths::documentsPath() + QLatin1String("/AnswerCache");
}

QString fileFor(const QUrl &url)
{
    const QByteArray digest = QCryptographicHash::hash(url.toEncoded(QUrl::FullyEncoded), QCryptographicHash::Sha1).toHex();
    return folder() + QLatin1Char('/') + QLatin1String(digest);
}

// Answers are kept from the threads that read them: one at a time, so that the memory
// follows the disk, and never after clear() has begun a new session.
QMutex &storing()
{
    static QMutex mutex;
    return mutex;
}

// The answers used last, by the path of their file (so a documents folder of its own, a
// user's or a test's, never sees another's), each costing its text's bytes.
struct Memory
{
    QMutex mutex;
    QCache<QString, AnswerCache::Kept> answers{AnswerCache::kMemoryBytes};
};

Memory &memory()
{
    static Memory instance;
    return instance;
}

// Keeps a copy of what the file at `path` now holds; one larger than the memory is not kept.
void remember(const QString &path, const AnswerCache::Kept &kept)
{
    Memory &held = memory();
    const QMutexLocker lock(&held.mutex);
    held.answers.insert(path, new AnswerCache::Kept(kept), std::max<qint64>(1, kept.body.size()));
}

std::optional<AnswerCache::Kept> recalled(const QString &path)
{
    Memory &kept = memory();
    const QMutexLocker lock(&kept.mutex);
    if (const AnswerCache::Kept *answer = kept.answers.object(path))
        return *answer;
    return std::nullopt;
}

void forget(const QString &path)
{
    Memory &kept = memory();
    const QMutexLocker lock(&kept.mutex);
    kept.answers.remove(path);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// What the file at `path` holds, from memory when it is there.
QByteArray keptBody(const QString &path)
{
    if (const auto answer = recalled(path))
        return answer->body;
    return readFile(path);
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
        if (QFile::remove(file.absoluteFilePath())) {
            total -= file.size();
            forget(folder() + QLatin1Char('/') + file.fileName());
        }
    }
}

} // namespace

namespace AnswerCache {

QJsonValue readDocument(const QByteArray &body)
{
    if (body.isEmpty())
        return QJsonValue::Undefined;
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (document.isObject())
        return document.object();
    if (document.isArray())
        return document.array();
    return QJsonValue::Undefined;
}

QByteArray load(const QUrl &url)
{
    return keptBody(fileFor(url));
}

Kept read(const QUrl &url)
{
    const QString path = fileFor(url);
    if (auto answer = recalled(path))
        return *std::move(answer);
    Kept answer;
    answer.body = readFile(path);
    if (answer.body.isEmpty())
        return {};
    answer.json = readDocument(answer.body);
    remember(path, answer);
    return answer;
}

void store(const QUrl &url, const QByteArray &body)
{
    store(url, body, session());
}

void store(const QUrl &url, const QByteArray &body, quint64 session, const QJsonValue &json)
{
    const QMutexLocker lock(&storing());
    if (session != g_session.load())
        return;
    if (body.size() > kCapacityBytes)
        return;
    // The documents folder as the app makes it, then the answers' own inside it.
    AppPaths::documentsDir();
    if (!AppPaths::makeOwnerOnlyFolder(folder()))
        return;
    const QString path = fileFor(url);
    // Most first pages come back unchanged: writing them again costs a disk sync on every
    // screen opened. The kept file is only marked as just used, so trimming still drops the
    // least recently used first (to the nanosecond, which a QDateTime cannot give).
    if (const auto answer = recalled(path); answer ? answer->body == body : readFile(path) == body) {
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), nullptr, 0);
        if (!answer)
            remember(path, Kept{body, json.isUndefined() ? readDocument(body) : json});
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(body);
    // The memory follows the disk: the answer it kept goes with the file it replaced.
    forget(path);
    if (!file.commit())
        return;
    remember(path, Kept{body, json.isUndefined() ? readDocument(body) : json});
    trim();
}

void clear()
{
    const QMutexLocker lock(&storing());
    endSession();
    {
        Memory &kept = memory();
        const QMutexLocker lock(&kept.mutex);
        kept.answers.clear();
    }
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
