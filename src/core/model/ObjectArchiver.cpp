/*
 * Turns objects into dictionaries of plain values and fills objects from them again. Writing goes
 * through `encodeValue`, which calls `encodeModel` for nested models and is called back for their
 * properties. Reading goes through `decodeProperties` and `decodeValue`, which calls
 * `unarchiveModel` for nested dictionaries and so starts the same walk one level down. On both
 * ways an empty result means "leave this out": an invalid variant when writing, `nullopt` when
 * reading.
 */
#include "core/model/ObjectArchiver.h"

#include "platform/PropertyList.h"
#include "platform/VariantKind.h"

#include <QDateTime>
#include <QMetaProperty>
#include <QObject>
#include <QUrl>

namespace {

using Options = ObjectArchiver::Options;

QVariant encodeValue(const QVariant &value, const Options &options);

// `withClass` is false only for the root, whose class the caller already knows when reading it
// back.
QVariantMap encodeModel(const BaseModel &model, const Options &options, bool withClass)
{
    QVariantMap dictionary;
    const QMetaObject *meta = model.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString key = QString::fromLatin1(property.name());
        if (options.excludedKeys.contains(key))
            continue;
        const QVariant encoded = encodeValue(property.readOnGadget(model.gadget()), options);
        if (encoded.isValid())
            dictionary.insert(key, encoded);
    }
    if (withClass)
        dictionary.insert(ObjectArchiver::kClassKey, QString::fromLatin1(meta->className()));
    return dictionary;
}

// An invalid result tells the caller to drop the entry. Built-in types are settled in the switch;
// model pointers, model lists and enumerations have ids assigned at run time and are tested after
// it.
QVariant encodeValue(const QVariant &value, const Options &options)
{
    if (!value.isValid())
        return {};
    const QMetaType type = value.metaType();
    switch (type.id()) {
    case QMetaType::QString:
        // A null text is dropped, but an empty non-null one is kept, so a cleared text can
        // overwrite a default when read back.
        return value.toString().isNull() ? QVariant() : value;
    case QMetaType::QUrl:
        return value.toUrl().isEmpty() ? QVariant() : QVariant(value.toUrl().toString());
    case QMetaType::QDateTime:
        return value.toDateTime().isValid() ? value : QVariant();
    case QMetaType::QVariant:
        // A variant held inside another is unwrapped first, so the inner value's type decides.
        return encodeValue(value.value<QVariant>(), options);
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QVariantList list;
        for (const QVariant &item : value.toList()) {
            const QVariant encoded = encodeValue(item, options);
            // Dropped items close the gap: a list of "a", a null text and "b" is stored as two
            // items, so positions are not preserved.
            if (encoded.isValid())
                list.append(encoded);
        }
        return list;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        QVariantMap map;
        const QVariantMap source = value.toMap();
        for (auto it = source.cbegin(); it != source.cend(); ++it) {
            const QVariant encoded = encodeValue(it.value(), options);
            if (encoded.isValid())
                map.insert(it.key(), encoded);
        }
        return map;
    }
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::QByteArray:
        return value;
    default:
        break;
    }
    if (VariantKind::isNullMarker(value))
        return {};
    if (type == QMetaType::fromType<ModelPtr>()) {
        const ModelPtr model = value.value<ModelPtr>();
        // Nested models carry their class name because the property may be declared with a base
        // class while holding a subclass.
        return model ? QVariant(encodeModel(*model, options, true)) : QVariant();
    }
    if (const ModelClass *cls = ModelClass::forPointerType(type)) {
        const ModelPtr model = cls->unwrap(value);
        return model ? QVariant(encodeModel(*model, options, true)) : QVariant();
    }
    const ModelClass *listClass = ModelClass::forListType(type);
    // A typed list is unwrapped by its class entry and a list of base pointers is taken directly;
    // from there both are stored alike, without their empty pointers.
    if (listClass || type == QMetaType::fromType<ModelList>()) {
        const ModelList models = listClass ? listClass->unwrapList(value) : value.value<ModelList>();
        QVariantList list;
        for (const ModelPtr &model : models) {
            if (model)
                list.append(encodeModel(*model, options, true));
        }
        return list;
    }
    // Enumerations are stored by number, so renumbering the enumerators changes what existing
    // archives mean.
    if (type.flags().testFlag(QMetaType::IsEnumeration))
        return value.toLongLong();
    // Last resort for other types: their text form, if Qt can convert them to one.
    if (value.canConvert<QString>())
        return value.toString();
    return {};
}

// A stored value as a property's type; nothing when it cannot stand there.
std::optional<QVariant> decodeValue(const QVariant &stored, QMetaType type)
{
    if (!stored.isValid())
        return std::nullopt;
    if (stored.metaType() == type)
        return stored;
    // A property that is itself a QVariant takes the stored value with whatever type it has.
    if (type.id() == QMetaType::QVariant)
        return stored;
    if (const ModelClass *cls = ModelClass::forPointerType(type)) {
        if (stored.metaType().id() != QMetaType::QVariantMap)
            return std::nullopt;
        const ModelPtr model = ObjectArchiver::unarchiveModel(stored.toMap(), cls);
        return model ? std::optional<QVariant>(cls->wrap(model)) : std::nullopt;
    }
    if (const ModelClass *cls = ModelClass::forListType(type)) {
        if (stored.metaType().id() != QMetaType::QVariantList)
            return std::nullopt;
        ModelList models;
        for (const QVariant &item : stored.toList()) {
            // One unusable item is skipped and the rest of the list is still read, whereas a
            // stored value that is not a list leaves the whole property alone.
            if (item.metaType().id() != QMetaType::QVariantMap)
                continue;
            if (ModelPtr model = ObjectArchiver::unarchiveModel(item.toMap(), cls))
                models.append(model);
        }
        return cls->wrapList(models);
    }
    const int from = stored.metaType().id();
    const bool storedIsContainer = from == QMetaType::QVariantMap || from == QMetaType::QVariantList;
    const bool wantsContainer = type.id() == QMetaType::QVariantMap || type.id() == QMetaType::QVariantList
                                || type.id() == QMetaType::QStringList;
    // Qt would convert across this line, for example the text "a" into a string list with one
    // item. Refusing that keeps a mistyped value from replacing the property.
    if (storedIsContainer != wantsContainer)
        return std::nullopt;
    QVariant converted = stored;
    // Scalars may change type here: the text "12" becomes 12 for an int property, while "abc"
    // fails and yields nothing. The conversion works on a copy because a failed one does not keep
    // the old value.
    if (converted.convert(type))
        return converted;
    return std::nullopt;
}

// Walks the properties of the class, not the archive's keys, so unknown keys, "$class" included,
// are ignored. `write` hides the difference between QObjects and gadgets and is called only with a
// decoded value.
template<class Write>
void decodeProperties(const QVariantMap &archive, const QMetaObject *meta, Write write)
{
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable())
            continue;
        const auto it = archive.constFind(QString::fromLatin1(property.name()));
        if (it == archive.constEnd())
            continue;
        if (const auto decoded = decodeValue(it.value(), property.metaType()))
            write(property, *decoded);
    }
}

} // namespace

namespace ObjectArchiver {

QVariantMap archive(const QObject *object, const Options &options)
{
    QVariantMap dictionary;
    if (!object)
        return dictionary;
    const QMetaObject *meta = object->metaObject();
    // Starting after QObject's own properties keeps `objectName` out of the archive.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString key = QString::fromLatin1(property.name());
        if (!property.isStored() || options.excludedKeys.contains(key))
            continue;
        const QVariant encoded = encodeValue(property.read(object), options);
        if (encoded.isValid())
            dictionary.insert(key, encoded);
    }
    return dictionary;
}

QVariantMap archive(const BaseModel &model, const Options &options)
{
    return encodeModel(model, options, false);
}

void unarchive(const QVariantMap &archive, QObject *object)
{
    if (!object)
        return;
    decodeProperties(archive, object->metaObject(), [object](const QMetaProperty &property, const QVariant &value) {
        // The walk includes the properties inherited from QObject, so an `objectName` key in the
        // archive is turned away here, matching what `archive` leaves out.
        if (property.enclosingMetaObject() != &QObject::staticMetaObject)
            property.write(object, value);
    });
}

void unarchive(const QVariantMap &archive, BaseModel &model)
{
    decodeProperties(archive, model.metaObject(), [&model](const QMetaProperty &property, const QVariant &value) {
        property.writeOnGadget(model.gadget(), value);
    });
}

ModelPtr unarchiveModel(const QVariantMap &archive, const ModelClass *declared)
{
    const ModelClass *cls = declared;
    // The stored name is only a proposal: it wins if it is registered and fits `declared`. With a
    // property declared as a base class, the name of a subclass yields that subclass, while an
    // unrelated, unknown or absent name falls back to `declared`. With no `declared`, a registered
    // name is accepted as it is.
    if (const ModelClass *named = ModelClass::named(archive.value(kClassKey).toString())) {
        if (!declared || declared->isAncestorOf(named->meta))
            cls = named;
    }
    if (!cls)
        return nullptr;
    // The new instance starts with its constructor's values, and properties the archive lacks keep
    // them.
    ModelPtr model = cls->make();
    unarchive(archive, *model);
    return model;
}

bool archiveToFile(const QString &path, const QVariantMap &archive,
                   std::optional<QFileDevice::Permissions> permissions)
{
    return PropertyList::writeFile(path, archive, permissions);
}

std::optional<QVariantMap> readFile(const QString &path)
{
    const auto root = PropertyList::readFile(path);
    // A property list may have another kind of root, such as an array; that counts as unreadable
    // here.
    if (!root || root->metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    return root->toMap();
}

} // namespace ObjectArchiver
