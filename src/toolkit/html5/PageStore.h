#pragma once

#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class UserModel;

// What a bundle page keeps that must outlive the app: small JSON values under keys, in the
// user's own folder ("page_store/<space>/"), one file per key. A value is written whole in one
// step (a crash never leaves half a file) and synced before `setValue` answers, so that a page
// told "kept" can count on it after a kill; the files and folders are the owner's alone. Each
// file names the user it belongs to and its key: a file of another user (a folder copied or
// moved) or a broken one reads as nothing.
//
// A page reaches its store through its host's "pageStore" bridge handler
// (HtmlBaseController); the space is the page's module, so no page reads another's records.
class PageStore
{
public:
    // The longest key and the largest value (as compact JSON) a page may keep.
    static constexpr int kMaxKeyLength = 160;
    static constexpr qint64 kMaxValueBytes = 512 * 1024;

    // The store of `space` (e.g. "train/exam") in the user's folder; nothing for a user whose
    // folder is not safe to write, or an empty space.
    static std::optional<PageStore> forUser(const UserModel &user, const QString &space);
    // A store in `folder`, for the user `owner` (UserModel::userIdentifier()).
    PageStore(QString folder, QString owner);

    QString folder() const { return m_folder; }
    QString owner() const { return m_owner; }

    static bool isValidKey(const QString &key);
    // The file a key is kept in.
    QString fileOf(const QString &key) const;

    // The kept value, or nothing when there is none, it is broken or another user's.
    std::optional<QJsonValue> value(const QString &key) const;
    // Writes the value; true once it is on the disk. A key that is not valid, a value too
    // large, or a folder that cannot be written answers false and changes nothing.
    bool setValue(const QString &key, const QJsonValue &value);
    // True when nothing is kept under the key afterwards.
    bool remove(const QString &key);
    // The keys of the readable values, those starting with `prefix`, sorted.
    QStringList keys(const QString &prefix = QString()) const;
    // Those keys with their values.
    QVariantMap values(const QString &prefix = QString()) const;

private:
    QString m_folder;
    QString m_owner;
};
