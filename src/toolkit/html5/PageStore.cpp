#include "toolkit/html5/PageStore.h"

#include "core/session/UserModel.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QUrl>

namespace {
// Named, as the unity build puts this file beside others.
namespace page_store {

const QString kSuffix = QStringLiteral(".json");
const QString kOwnerKey = QStringLiteral("owner");
const QString kKeyKey = QStringLiteral("key");
const QString kValueKey = QStringLiteral("value");
// A file name stays well below the file systems' 255 bytes.
constexpr int kMaxFileNameBytes = 220;
// A kept file larger than this is not a page's record.
constexpr qint64 kMaxFileBytes = PageStore::kMaxValueBytes + 4096;

constexpr QFileDevice::Permissions kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A key or a space as one plain file name: everything but letters, digits and "-" is
// percent-encoded, so no name is ".", "..", hidden or holds a "/".
QString encodedName(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("-"), QByteArrayLiteral("._~")));
}

bool hasControlCharacters(const QString &text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Surrogate)
            return true;
    }
    return false;
}

} // namespace page_store
} // namespace

std::optional<PageStore> PageStore::forUser(const UserModel &user, const QString &space)
{
    if (space.trimmed().isEmpty() || !isValidKey(space) || !user.isUserRootDirSafe())
        return std::nullopt;
    const QString folder =
        QDir(user.userResPath(QStringLiteral("page_store"))).filePath(page_store::encodedName(space));
    return PageStore(folder, user.userIdentifier());
}

PageStore::PageStore(QString folder, QString owner)
    : m_folder(std::move(folder))
    , m_owner(std::move(owner))
{
}

bool PageStore::isValidKey(const QString &key)
{
    if (key.isEmpty() || key.size() > kMaxKeyLength || page_store::hasControlCharacters(key))
        return false;
    return page_store::encodedName(key).size() + page_store::kSuffix.size() <= page_store::kMaxFileNameBytes;
}

QString PageStore::fileOf(const QString &key) const
{
    return QDir(m_folder).filePath(page_store::encodedName(key) + page_store::kSuffix);
}

std::optional<QJsonValue> PageStore::value(const QString &key) const
{
    if (!isValidKey(key))
        return std::nullopt;
    QFile file(fileOf(key));
    if (!file.open(QIODevice::ReadOnly) || file.size() > page_store::kMaxFileBytes)
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject record = document.object();
    // Another user's record, or one that was moved under another key, is not this one's.
    if (record.value(page_store::kOwnerKey).toString() != m_owner || m_owner.isEmpty()
        || record.value(page_store::kKeyKey).toString() != key || !record.contains(page_store::kValueKey))
        return std::nullopt;
    return record.value(page_store::kValueKey);
}

bool PageStore::setValue(const QString &key, const QJsonValue &value)
{
    if (!isValidKey(key) || m_owner.isEmpty() || value.isUndefined())
        return false;
    const QByteArray valueText = QJsonDocument(QJsonObject{{page_store::kValueKey, value}}).toJson(QJsonDocument::Compact);
    if (valueText.size() > kMaxValueBytes)
        return false;
    if (!AppPaths::makeOwnerOnlyFolder(m_folder))
        return false;
    const QByteArray text =
        QJsonDocument(QJsonObject{{page_store::kOwnerKey, m_owner}, {page_store::kKeyKey, key}, {page_store::kValueKey, value}}).toJson(QJsonDocument::Compact);
    // Written beside the file and put in its place in one step; the commit syncs it to the disk.
    QSaveFile file(fileOf(key));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!file.setPermissions(page_store::kOwnerOnlyFile)) {
        file.cancelWriting();
        return false;
    }
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool PageStore::remove(const QString &key)
{
    if (!isValidKey(key))
        return false;
    const QString path = fileOf(key);
    return !QFileInfo::exists(path) || QFile::remove(path);
}

QStringList PageStore::keys(const QString &prefix) const
{
    return values(prefix).keys();
}

QVariantMap PageStore::values(const QString &prefix) const
{
    QVariantMap found;
    const QStringList names = QDir(m_folder).entryList({QStringLiteral("*") + page_store::kSuffix}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const QString key = QUrl::fromPercentEncoding(name.chopped(page_store::kSuffix.size()).toLatin1());
        if (!key.startsWith(prefix) || fileOf(key) != QDir(m_folder).filePath(name))
            continue;
        if (const std::optional<QJsonValue> kept = value(key))
            found.insert(key, kept->toVariant());
    }
    return found;
}
