// The archive of a model written as XML text straight from its properties. The text is the
// one `PropertyList::toXml(ObjectArchiver::archive(model))` gives, byte for byte, but without
// the dictionary of variants in between: managers holding thousands of records are saved at
// every step the user takes.
#include "core/model/ObjectArchiver.h"

#include "platform/PropertyListWriter.h"
#include "platform/VariantKind.h"

#include <QDateTime>
#include <QMetaProperty>
#include <QMutex>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace {

using Options = ObjectArchiver::Options;

struct ArchivedProperty
{
    QMetaProperty property;
    QString key;
    QByteArray keyElement;
    // For texts, flags and numbers: the class's own read, straight into a value of the
    // property's type, without a variant made and dropped for each of thousands of records.
    int typeId = QMetaType::UnknownType;
    decltype(QMetaObject::Data::static_metacall) read = nullptr;
    int readIndex = -1;
};

// What writing one class needs, worked out once: its properties in the order a dictionary
// keeps its keys, and its "$class" entry.
struct ArchivedClass
{
    std::vector<ArchivedProperty> properties;
    QByteArray classEntry;
};

const ArchivedClass &archivedClass(const QMetaObject *meta)
{
    static QMutex lock;
    // Node-based, so a class once described stays where it is while others are added.
    static std::unordered_map<const QMetaObject *, std::unique_ptr<const ArchivedClass>> cache;
    const QMutexLocker locker(&lock);
    auto &slot = cache[meta];
    if (slot)
        return *slot;
    auto cls = std::make_unique<ArchivedClass>();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString key = QString::fromLatin1(property.name());
        // A property declared again by a subclass stands once, as the subclass declares it.
        const auto same = std::find_if(cls->properties.begin(), cls->properties.end(),
                                       [&key](const ArchivedProperty &p) { return p.key == key; });
        if (same != cls->properties.end())
            cls->properties.erase(same);
        ArchivedProperty archived{property, key, PropertyListWriter::keyElement(key)};
        switch (property.metaType().id()) {
        case QMetaType::QString:
        case QMetaType::Bool:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Int:
        case QMetaType::Double:
        case QMetaType::QVariant:
            archived.typeId = property.metaType().id();
            archived.read = property.enclosingMetaObject()->d.static_metacall;
            archived.readIndex = property.relativePropertyIndex();
            break;
        default:
            break;
        }
        cls->properties.push_back(std::move(archived));
    }
    std::sort(cls->properties.begin(), cls->properties.end(),
              [](const ArchivedProperty &a, const ArchivedProperty &b) { return a.key < b.key; });
    // "$" sorts before every property name, so the class entry always comes first.
    cls->classEntry = PropertyListWriter::keyElement(ObjectArchiver::kClassKey)
                       + PropertyListWriter::stringElement(QString::fromLatin1(meta->className()));
    slot = std::move(cls);
    return *slot;
}

class ModelXmlWriter
{
public:
    ModelXmlWriter(PropertyListWriter &writer, const Options &options)
        : m_writer(writer)
        , m_options(options)
    {
    }

    void model(const BaseModel &model, bool withClass, int depth)
    {
        const ArchivedClass &cls = archivedClass(model.metaObject());
        m_writer.beginDict();
        if (withClass)
            m_writer.append(cls.classEntry);
        const bool excluding = !m_options.excludedKeys.isEmpty();
        for (const ArchivedProperty &p : cls.properties) {
            if (excluding && m_options.excludedKeys.contains(p.key))
                continue;
            if (p.read) {
                plainValue(p, model.gadget(), depth + 1);
                continue;
            }
            const qsizetype before = m_writer.mark();
            m_writer.append(p.keyElement);
            if (!value(p.property.readOnGadget(model.gadget()), depth + 1))
                m_writer.rewind(before);
        }
        m_writer.endDict();
    }

    // Writes what the archive holds for `value`; false, having written nothing, for a value
    // the archive leaves out.
    bool value(const QVariant &value, int depth)
    {
        if (depth > PropertyListWriter::kMaxDepth || !value.isValid())
            return false;
        const QMetaType type = value.metaType();
        switch (type.id()) {
        case QMetaType::QString: {
            const auto &text = *static_cast<const QString *>(value.constData());
            if (text.isNull())
                return false;
            m_writer.string(text);
            return true;
        }
        case QMetaType::QUrl: {
            const auto &url = *static_cast<const QUrl *>(value.constData());
            if (url.isEmpty())
                return false;
            m_writer.string(url.toString());
            return true;
        }
        case QMetaType::QDateTime: {
            const auto &date = *static_cast<const QDateTime *>(value.constData());
            if (!date.isValid())
                return false;
            m_writer.date(date);
            return true;
        }
        case QMetaType::QVariant:
            return this->value(*static_cast<const QVariant *>(value.constData()), depth);
        case QMetaType::QVariantList:
            m_writer.beginArray();
            for (const QVariant &item : *static_cast<const QVariantList *>(value.constData()))
                this->value(item, depth + 1);
            m_writer.endArray();
            return true;
        case QMetaType::QStringList:
            m_writer.beginArray();
            for (const QString &item : *static_cast<const QStringList *>(value.constData())) {
                if (!item.isNull())
                    m_writer.string(item);
            }
            m_writer.endArray();
            return true;
        case QMetaType::QVariantMap:
            dictionary(*static_cast<const QVariantMap *>(value.constData()), depth);
            return true;
        case QMetaType::QVariantHash:
            // A hash is kept as a dictionary, whose keys come out sorted.
            dictionary(value.toMap(), depth);
            return true;
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::QByteArray:
            return m_writer.value(value, depth);
        default:
            break;
        }
        if (VariantKind::isNullMarker(value))
            return false;
        if (type == QMetaType::fromType<ModelPtr>())
            return optionalModel(value.value<ModelPtr>(), depth);
        if (const ModelClass *cls = ModelClass::forPointerType(type))
            return optionalModel(cls->unwrap(value), depth);
        const ModelClass *listClass = ModelClass::forListType(type);
        if (listClass || type == QMetaType::fromType<ModelList>()) {
            const ModelList models = listClass ? listClass->unwrapList(value) : value.value<ModelList>();
            m_writer.beginArray();
            for (const ModelPtr &item : models) {
                if (item)
                    model(*item, true, depth + 1);
            }
            m_writer.endArray();
            return true;
        }
        if (type.flags().testFlag(QMetaType::IsEnumeration)) {
            m_writer.integer(value.toLongLong());
            return true;
        }
        if (value.canConvert<QString>()) {
            m_writer.string(value.toString());
            return true;
        }
        return false;
    }

private:
    template<class T>
    static T readPlain(const ArchivedProperty &p, const void *gadget)
    {
        T value{};
        int status = -1;
        void *argv[] = {&value, nullptr, &status};
        // Gadgets read their properties through the static call, on the instance's address.
        p.read(reinterpret_cast<QObject *>(const_cast<void *>(gadget)), QMetaObject::ReadProperty, p.readIndex, argv);
        return value;
    }

    // Written as the general path writes these types: a null text is left out.
    void plainValue(const ArchivedProperty &p, const void *gadget, int depth)
    {
        switch (p.typeId) {
        case QMetaType::QVariant: {
            // Ids and counts the server sends as numbers or texts.
            const qsizetype before = m_writer.mark();
            m_writer.append(p.keyElement);
            if (!value(readPlain<QVariant>(p, gadget), depth))
                m_writer.rewind(before);
            return;
        }
        case QMetaType::QString: {
            const QString text = readPlain<QString>(p, gadget);
            if (text.isNull())
                return;
            m_writer.append(p.keyElement);
            m_writer.string(text);
            return;
        }
        case QMetaType::Bool:
            m_writer.append(p.keyElement);
            m_writer.boolean(readPlain<bool>(p, gadget));
            return;
        case QMetaType::LongLong:
            m_writer.append(p.keyElement);
            m_writer.integer(readPlain<qint64>(p, gadget));
            return;
        case QMetaType::ULongLong:
            m_writer.append(p.keyElement);
            m_writer.unsignedInteger(readPlain<quint64>(p, gadget));
            return;
        case QMetaType::Int:
            m_writer.append(p.keyElement);
            m_writer.integer(readPlain<int>(p, gadget));
            return;
        case QMetaType::Double:
            m_writer.append(p.keyElement);
            m_writer.real(readPlain<double>(p, gadget));
            return;
        default:
            return;
        }
    }

    bool optionalModel(const ModelPtr &item, int depth)
    {
        if (!item)
            return false;
        model(*item, true, depth);
        return true;
    }

    void dictionary(const QVariantMap &map, int depth)
    {
        m_writer.beginDict();
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            const qsizetype before = m_writer.mark();
            m_writer.key(it.key());
            if (!value(it.value(), depth + 1))
                m_writer.rewind(before);
        }
        m_writer.endDict();
    }

    PropertyListWriter &m_writer;
    const Options &m_options;
};

} // namespace

namespace ObjectArchiver {

QByteArray archiveXml(const BaseModel &model, const Options &options, qsizetype sizeHint)
{
    PropertyListWriter writer(sizeHint > 0 ? sizeHint : 1 << 16);
    ModelXmlWriter(writer, options).model(model, false, 0);
    return writer.finish();
}

} // namespace ObjectArchiver
