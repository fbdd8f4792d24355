#include "platform/PropertyList.h"

#include "platform/AppPaths.h"
#include "platform/PropertyListWriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
#include <QTimeZone>

#include <plist/plist.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// The texts of the files that could not be written, by absolute path. Saves run on the
// archive writers' thread as well as the main one.
QMutex s_unwrittenMutex;
QHash<QString, QByteArray> s_unwritten;

QString keyOf(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

std::optional<QByteArray> unwrittenText(const QString &path)
{
    const QMutexLocker lock(&s_unwrittenMutex);
    if (s_unwritten.isEmpty())
        return std::nullopt;
    const auto found = s_unwritten.constFind(keyOf(path));
    if (found == s_unwritten.cend())
        return std::nullopt;
    return *found;
}

void keepUnwritten(const QString &path, const QByteArray &xml, bool written)
{
    const QMutexLocker lock(&s_unwrittenMutex);
    if (written) {
        if (!s_unwritten.isEmpty())
            s_unwritten.remove(keyOf(path));
    } else {
        s_unwritten.insert(keyOf(path), xml);
    }
}

bool writeWhole(const QString &path, const QByteArray &xml, QFileDevice::Permissions permissions)
{
    if (!AppPaths::makeOwnerOnlyFolder(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!file.setPermissions(permissions))
        return false;
    if (file.write(xml) != xml.size())
        return false;
    return file.commit();
}

// Property-list dates count seconds from 2001-01-01 UTC.
constexpr qint64 kReferenceDateOffset = 978307200;

struct PlistDeleter
{
    void operator()(void *node) const { plist_free(static_cast<plist_t>(node)); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

QVariant toVariant(plist_t node, int depth)
{
    // Deeply nested input is refused rather than risking the stack.
    if (!node || depth > 256)
        return {};
    switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return bool(value);
    }
    case PLIST_UINT: {
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        // Integers are stored as 64-bit patterns; negative ones come back above INT64_MAX.
        return qint64(value);
    }
    case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return value;
    }
    case PLIST_STRING: {
        uint64_t length = 0;
        const char *text = plist_get_string_ptr(node, &length);
        return QString::fromUtf8(text, qsizetype(length));
    }
    case PLIST_DATA: {
        uint64_t length = 0;
        const char *data = plist_get_data_ptr(node, &length);
        return QByteArray(data, qsizetype(length));
    }
    case PLIST_DATE: {
        int32_t sec = 0;
        int32_t usec = 0;
        plist_get_date_val(node, &sec, &usec);
        const qint64 ms = (qint64(sec) + kReferenceDateOffset) * 1000 + usec / 1000;
        return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
    }
    case PLIST_ARRAY: {
        QVariantList list;
        const uint32_t size = plist_array_get_size(node);
        list.reserve(size);
        for (uint32_t i = 0; i < size; ++i)
            list.append(toVariant(plist_array_get_item(node, i), depth + 1));
        return list;
    }
    case PLIST_DICT: {
        QVariantMap map;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        while (it) {
            char *key = nullptr;
            plist_t value = nullptr;
            plist_dict_next_item(node, it, &key, &value);
            if (!key)
                break;
            map.insert(QString::fromUtf8(key), toVariant(value, depth + 1));
            free(key);
        }
        free(it);
        return map;
    }
    default:
        return {};
    }
}

} // namespace

namespace PropertyList {

std::optional<QVariant> fromBytes(const QByteArray &bytes)
{
    if (bytes.isEmpty() || bytes.size() > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    // The app writes XML only. The binary reader accepts dictionary keys that its own
    // accessors then abort the process on, so a damaged binary file is refused unread.
    if (plist_is_binary(bytes.constData(), uint32_t(bytes.size())))
        return std::nullopt;
    plist_t raw = nullptr;
    plist_from_xml(bytes.constData(), uint32_t(bytes.size()), &raw);
    PlistPtr root(raw);
    if (!root)
        return std::nullopt;
    QVariant value = toVariant(static_cast<plist_t>(root.get()), 0);
    if (!value.isValid())
        return std::nullopt;
    return value;
}

std::optional<QVariant> readFile(const QString &path)
{
    if (const std::optional<QByteArray> unwritten = unwrittenText(path))
        return fromBytes(*unwritten);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return fromBytes(file.readAll());
}

QByteArray toXml(const QVariant &root)
{
    // Written directly rather than through the library's node tree: archives of thousands of
    // records are saved while the user works, and the tree and its writer cost far more than
    // the text. The library still reads what is written here.
    PropertyListWriter writer;
    if (!writer.value(root))
        return {};
    return writer.finish();
}

bool writeFile(const QString &path, const QVariant &root,
               std::optional<QFileDevice::Permissions> permissions)
{
    return writeXml(path, toXml(root), permissions);
}

bool writeXml(const QString &path, const QByteArray &xml, std::optional<QFileDevice::Permissions> permissions)
{
    if (xml.isEmpty())
        return false;
    const bool written = writeWhole(path, xml, permissions.value_or(ownerOnly));
    keepUnwritten(path, xml, written);
    return written;
}

} // namespace PropertyList
