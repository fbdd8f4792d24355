#include "platform/PropertyList.h"

#include "platform/AppPaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimeZone>

#include <plist/plist.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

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

// The XML form of a property list, written straight from the values.
class XmlWriter
{
public:
    XmlWriter()
    {
        m_text.reserve(1 << 16);
        m_text.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n");
    }

    QByteArray finish()
    {
        m_text.append("</plist>\n");
        return m_text;
    }

    // Writes the value; false for a value that is left out (absent, or of no plist kind).
    bool value(const QVariant &value, int depth = 0)
    {
        if (depth > 256)
            return false;
        switch (value.metaType().id()) {
        case QMetaType::Bool:
            m_text.append(value.toBool() ? "<true/>\n" : "<false/>\n");
            return true;
        case QMetaType::Int:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::Char:
        case QMetaType::SChar:
            element("integer", QByteArray::number(value.toLongLong()));
            return true;
        case QMetaType::UInt:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
        case QMetaType::UShort:
        case QMetaType::UChar:
            element("integer", QByteArray::number(value.toULongLong()));
            return true;
        case QMetaType::Double:
        case QMetaType::Float:
            element("real", realText(value.toDouble()));
            return true;
        case QMetaType::QByteArray:
            element("data", value.toByteArray().toBase64());
            return true;
        case QMetaType::QDateTime:
            element("date", value.toDateTime().toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ")).toLatin1());
            return true;
        case QMetaType::QString:
            string("string", value.toString());
            return true;
        case QMetaType::QVariantList:
        case QMetaType::QStringList: {
            m_text.append("<array>\n");
            for (const QVariant &item : value.toList())
                this->value(item, depth + 1);
            m_text.append("</array>\n");
            return true;
        }
        case QMetaType::QVariantMap:
            dictionary(value.toMap(), depth);
            return true;
        case QMetaType::QVariantHash:
            dictionary(value.toMap(), depth);
            return true;
        default:
            break;
        }
        // Absent values are left out of the archive.
        if (!value.isValid() || value.isNull())
            return false;
        if (value.canConvert<QString>()) {
            string("string", value.toString());
            return true;
        }
        return false;
    }

private:
    void dictionary(const QVariantMap &map, int depth)
    {
        m_text.append("<dict>\n");
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            // The key goes only with a value that is written.
            const qsizetype mark = m_text.size();
            string("key", it.key());
            if (!value(it.value(), depth + 1))
                m_text.truncate(mark);
        }
        m_text.append("</dict>\n");
    }

    void element(const char *name, const QByteArray &text)
    {
        m_text.append('<').append(name).append('>').append(text).append("</").append(name).append(">\n");
    }

    void string(const char *name, const QString &text)
    {
        m_text.append('<').append(name).append('>');
        const QByteArray utf8 = text.toUtf8();
        const char *data = utf8.constData();
        qsizetype plain = 0;
        for (qsizetype i = 0; i < utf8.size(); ++i) {
            const char *escaped = nullptr;
            switch (data[i]) {
            case '&': escaped = "&amp;"; break;
            case '<': escaped = "&lt;"; break;
            case '>': escaped = "&gt;"; break;
            default: continue;
            }
            m_text.append(data + plain, i - plain).append(escaped);
            plain = i + 1;
        }
        m_text.append(data + plain, utf8.size() - plain);
        m_text.append("</").append(name).append(">\n");
    }

    static QByteArray realText(double value)
    {
        if (std::isnan(value))
            return "nan";
        if (std::isinf(value))
            return value > 0 ? "+infinity" : "-infinity";
        return QByteArray::number(value, 'g', 17);
    }

    QByteArray m_text;
};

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
    XmlWriter writer;
    if (!writer.value(root))
        return {};
    return writer.finish();
}

bool writeFile(const QString &path, const QVariant &root,
               std::optional<QFileDevice::Permissions> permissions)
{
    const QByteArray xml = toXml(root);
    if (xml.isEmpty())
        return false;
    if (!AppPaths::makeOwnerOnlyFolder(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!file.setPermissions(permissions.value_or(ownerOnly)))
        return false;
    if (file.write(xml) != xml.size())
        return false;
    return file.commit();
}

} // namespace PropertyList
