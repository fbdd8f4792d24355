/*
 * Gives records access to their properties by name through Qt's meta-object system, and converts
 * loosely typed JSON values to the type a property declares. A value enters through setValue,
 * which writes a matching type directly, hands other types to coerce and falls back to an empty
 * value. For nested objects and arrays coerce calls JRNJSONAdapter, which builds the inner models
 * and comes back to setValue, so nesting is handled by recursion. Property descriptions are worked
 * out once per class and shared by its instances, while the key-path functions find values in a
 * JSON object without touching a model.
 */
#include "core/model/BaseModel.h"

#include "core/model/JRNJSONAdapter.h"
#include "core/model/JsonValues.h"
#include "core/model/PerClassTable.h"
#include "platform/VariantKind.h"

#include <QDateTime>
#include <QTimeZone>
#include <QJsonArray>
#include <QMetaProperty>
#include <QUrl>

#include <cmath>

namespace {

bool isStructureType(int id)
{
    switch (id) {
    case QMetaType::QPoint:
    case QMetaType::QPointF:
    case QMetaType::QSize:
    case QMetaType::QSizeF:
    case QMetaType::QRect:
    case QMetaType::QRectF:
        return true;
    default:
        return false;
    }
}

QString numberText(const QVariant &number)
{
    if (number.metaType().id() == QMetaType::Double) {
        const double value = number.toDouble();
        // Whole values in this range, which ends just under 2^53, are exact in a double and fit a
        // qint64, so 42.0 becomes "42". NaN fails the comparison with its floor and infinity the
        // range check, so neither reaches the cast.
        if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.0e15)
            return QString::number(qint64(value));
        // Seventeen significant digits are enough to read the same double back; the price is that
        // 0.1 comes out as "0.10000000000000001".
        return QString::number(value, 'g', 17);
    }
    // QVariant's own text for a bool would be "true" or "false".
    if (number.metaType().id() == QMetaType::Bool)
        return number.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    return number.toString();
}

// Reads the digits of "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm" or "yyyy-MM-dd". Answers
// are full of dates, and the general parser asks the C library for the time zone each time.
QDateTime parseWireDate(const QString &text)
{
    auto digits = [&text](qsizetype from, qsizetype count, int *out) {
        int value = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            const QChar c = text.at(i);
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
            value = value * 10 + (c.unicode() - '0');
        }
        *out = value;
        return true;
    };
    const qsizetype length = text.size();
    // The three lengths are those of the accepted forms, and they make the fixed positions read
    // below valid. Text with fractions of a second or a zone suffix has another length and gives
    // an invalid date.
    if (length != 10 && length != 16 && length != 19)
        return {};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!digits(0, 4, &year) || text.at(4) != QLatin1Char('-') || !digits(5, 2, &month)
        || text.at(7) != QLatin1Char('-') || !digits(8, 2, &day))
        return {};
    if (length >= 16
        && (text.at(10) != QLatin1Char(' ') || !digits(11, 2, &hour) || text.at(13) != QLatin1Char(':')
            || !digits(14, 2, &minute)))
        return {};
    if (length == 19 && (text.at(16) != QLatin1Char(':') || !digits(17, 2, &second)))
        return {};
    // Digits alone do not make a date: "2023-02-30" gets this far and is refused by the validity
    // check. A text without a time part keeps the zeros and means midnight.
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return {};
    // The zone is looked up for the first date and kept for the life of the process, which is what
    // spares the repeated lookup.
    static const QTimeZone local = QTimeZone::systemTimeZone();
    return QDateTime(date, time, local);
}

// Converts a value read from JSON (or answered by a transformer) to a property's type.
// Nothing means the value cannot sensibly stand in that property.
std::optional<QVariant> coerce(const QVariant &value, QMetaType type, const ModelClass *pointerClass,
                               const ModelClass *listClass)
{
    if (value.metaType() == type)
        return value;
    const int id = type.id();
    const int from = value.metaType().id();

    // A property that is itself a QVariant accepts whatever comes. What can be read as a JSON
    // object or array goes through QJsonValue, so it is stored as plain Qt maps and lists.
    if (id == QMetaType::QVariant)
        return value.canConvert<QJsonObject>() || value.canConvert<QJsonArray>()
                   ? QVariant(QJsonValue::fromVariant(value).toVariant())
                   : value;

    if (VariantKind::isNumber(id)) {
        QVariant number;
        if (VariantKind::isNumber(from)) {
            number = value;
        } else if (from == QMetaType::QString) {
            // Parsing as a double decides whether the text is a number at all; the second parse
            // keeps whole numbers exact. "9007199254740993" would end in 992 as a double, but
            // stays intact as a qint64. "12.5" fails the second parse and keeps its double.
            bool ok = false;
            const double parsed = value.toString().trimmed().toDouble(&ok);
            if (!ok)
                return std::nullopt;
            const qint64 integral = value.toString().trimmed().toLongLong(&ok);
            number = ok ? QVariant(integral) : QVariant(parsed);
        } else {
            return std::nullopt;
        }
        if (number.convert(type))
            return number;
        return std::nullopt;
    }

    if (id == QMetaType::QString) {
        if (VariantKind::isNumber(from))
            return numberText(value);
        if (from == QMetaType::QUrl)
            return value.toUrl().toString();
        return std::nullopt;
    }

    if (id == QMetaType::QVariantList) {
        if (from == QMetaType::QJsonArray)
            return value.toJsonArray().toVariantList();
        if (from == QMetaType::QStringList)
            return QVariant(value.toList());
        return std::nullopt;
    }
    if (id == QMetaType::QStringList) {
        if (from != QMetaType::QJsonArray && from != QMetaType::QVariantList)
            return std::nullopt;
        QStringList list;
        for (const QVariant &item : value.toList()) {
            // Items go through the string rules above one by one. A null item becomes an invalid
            // variant, which has no text and is dropped, so [1, null, "a"] gives "1" and "a", and
            // positions may shift.
            const auto text = coerce(JsonValues::isNullMarker(item) ? QVariant() : item,
                                     QMetaType::fromType<QString>(), nullptr, nullptr);
            if (text)
                list.append(text->toString());
        }
        return list;
    }
    if (id == QMetaType::QVariantMap) {
        if (from == QMetaType::QJsonObject)
            return value.toJsonObject().toVariantMap();
        if (from == QMetaType::QVariantHash)
            return QVariant(value.toMap());
        return std::nullopt;
    }
    if (id == QMetaType::QDateTime) {
        // Only text is read as a date here; a number gives nothing, so a date sent as a number
        // needs a transformer that answers a QDateTime.
        if (from == QMetaType::QString) {
            const QDateTime date = parseWireDate(value.toString());
            return date.isValid() ? std::optional<QVariant>(date) : std::nullopt;
        }
        return std::nullopt;
    }
    if (id == QMetaType::QUrl) {
        if (from == QMetaType::QString)
            return QUrl(value.toString());
        return std::nullopt;
    }

    // A property holding a pointer to a model: a JSON object is mapped into a new model of that
    // class. An object the adapter cannot map gives nothing, and setValue then writes an empty
    // pointer.
    if (const ModelClass *cls = pointerClass) {
        if (from == QMetaType::QJsonObject) {
            const ModelPtr model = JRNJSONAdapter::modelOfClass(cls, value.toJsonObject());
            return model ? std::optional<QVariant>(cls->wrap(model)) : std::nullopt;
        }
        // A transformer may answer a finished model. It is taken if it is null or passes the class
        // check; wrap then gives it the pointer type the property declares. A model of an
        // unrelated class gives nothing, so it is not stored under the wrong type.
        if (value.metaType() == QMetaType::fromType<ModelPtr>()) {
            const ModelPtr model = value.value<ModelPtr>();
            if (!model || cls->isAncestorOf(model->metaObject()))
                return cls->wrap(model);
        }
        return std::nullopt;
    }
    if (const ModelClass *cls = listClass) {
        if (from == QMetaType::QJsonArray)
            return cls->wrapList(JRNJSONAdapter::modelsOfClass(cls, value.toJsonArray()));
        if (value.metaType() == QMetaType::fromType<ModelList>())
            return cls->wrapList(value.value<ModelList>());
        return std::nullopt;
    }

    // Types without a rule of their own are left to QVariant's conversions.
    QVariant converted = value;
    if (converted.convert(type))
        return converted;
    return std::nullopt;
}

} // namespace

BaseModel::~BaseModel() = default;

JSONKeyPathMap BaseModel::JSONKeyPathsByPropertyKey() const
{
    // Empty: every property is read under its own name.
    return {};
}

// The base supplies no transformer at all: nested models and dates are converted by coerce from
// the property's declared type.
ValueTransformer BaseModel::JSONTransformerForKey(const QString &) const
{
    return {};
}

const ModelClass *BaseModel::classForParsingJSONDictionary(const QJsonObject &) const
{
    return modelClass();
}

QString BaseModel::firstLetterUpper(const QString &text)
{
    if (text.isEmpty())
        return text;
    return text.left(1).toUpper() + text.mid(1);
}

// The order is the order of preference, and the path as written must stay first because
// JSONValueWithKeypath skips that entry. "userName" gives userName, UserName, username, USERNAME.
// The change applies to the path as a whole, so "user.name" gives "User.name" but no "user.Name".
// A path that already starts with a capital appears twice.
QStringList BaseModel::pathsTransformed(const QString &keyPath)
{
    QStringList paths{keyPath, firstLetterUpper(keyPath)};
    const QString lower = keyPath.toLower();
    if (!paths.contains(lower))
        paths.append(lower);
    const QString upper = keyPath.toUpper();
    if (!paths.contains(upper))
        paths.append(upper);
    return paths;
}

std::optional<QJsonValue> BaseModel::valueAtKeyPath(const QString &keyPath, const QJsonObject &json)
{
    if (!keyPath.contains(QLatin1Char('.'))) {
        const auto it = json.constFind(keyPath);
        if (it == json.constEnd())
            return std::nullopt;
        return it.value();
    }
    const QStringList components = keyPath.split(QLatin1Char('.'));
    QJsonObject current = json;
    for (int i = 0; i < components.size(); ++i) {
        const auto it = current.constFind(components.at(i));
        if (it == current.constEnd())
            return std::nullopt;
        if (i == components.size() - 1)
            return it.value();
        // A path such as "a.b.c" can only go on through objects; if "a" holds a number, a null or
        // an array, the value counts as missing. At the last component a null is returned like
        // other values, so callers can tell null from absent.
        if (!it.value().isObject())
            return std::nullopt;
        current = it.value().toObject();
    }
    return std::nullopt;
}

std::optional<QJsonValue> BaseModel::JSONValueWithKeypath(const QString &keyPath, const QJsonObject &json)
{
    // Most keys are found as written; build the variants only when they are needed.
    if (auto found = valueAtKeyPath(keyPath, json))
        return found;
    const QStringList candidates = pathsTransformed(keyPath);
    // Index 0 is the path as written, which has just been tried.
    for (qsizetype i = 1; i < candidates.size(); ++i) {
        if (auto found = valueAtKeyPath(candidates.at(i), json))
            return found;
    }
    return std::nullopt;
}

BaseModel::DataType BaseModel::checkDataType(QMetaType type)
{
    const int id = type.id();
    if (VariantKind::isNumber(id))
        return Number;
    if (id == QMetaType::QString)
        return String;
    if (isStructureType(id))
        return Structure;
    // Lists of models are recognised by their registered list type, plain lists by their Qt type
    // id.
    if (id == QMetaType::QVariantList || id == QMetaType::QStringList || id == QMetaType::QJsonArray
        || ModelClass::forListType(type) || type == QMetaType::fromType<ModelList>())
        return List;
    if (id == QMetaType::QVariantMap || id == QMetaType::QVariantHash || id == QMetaType::QJsonObject)
        return Dictionary;
    return Other;
}

BaseModel::DataType BaseModel::checkDataType(const QString &key) const
{
    return checkDataType(propertyType(key));
}

// The table is a function-local static, so a class's list is built at its first use.
// JsonReadingPlan keeps pointers to the entries, so a finished list must not be changed, moved or
// dropped.
const QList<BaseModel::PropertyInfo> &BaseModel::propertyInfos(const QMetaObject *meta)
{
    static PerClassTable<QList<PropertyInfo>> tables;
    return tables.of(meta, [meta] {
        QList<PropertyInfo> infos;
        // Qt counts inherited properties too, starting with the base class, so a subclass's list
        // holds its parents' properties first.
        for (int i = 0; i < meta->propertyCount(); ++i) {
            PropertyInfo info;
            info.property = meta->property(i);
            info.key = QString::fromLatin1(info.property.name());
            info.index = i;
            info.type = info.property.metaType();
            info.kind = checkDataType(info.type);
            info.pointerClass = ModelClass::forPointerType(info.type);
            info.listClass = ModelClass::forListType(info.type);
            infos.append(info);
        }
        return infos;
    });
}

QStringList BaseModel::propertyKeys() const
{
    QStringList keys;
    for (const PropertyInfo &info : propertyInfos())
        keys.append(info.key);
    return keys;
}

bool BaseModel::hasProperty(const QString &key) const
{
    return metaObject()->indexOfProperty(key.toLatin1().constData()) >= 0;
}

QMetaType BaseModel::propertyType(const QString &key) const
{
    const int index = metaObject()->indexOfProperty(key.toLatin1().constData());
    return index >= 0 ? metaObject()->property(index).metaType() : QMetaType();
}

QVariant BaseModel::value(const QString &key) const
{
    const int index = metaObject()->indexOfProperty(key.toLatin1().constData());
    if (index < 0)
        return {};
    // The property is read from a raw address, so metaObject() and gadget() must speak of the same
    // class. LUMORA_MODEL overrides both together; overriding only one would pair a property with
    // the wrong address type.
    return metaObject()->property(index).readOnGadget(gadget());
}

void BaseModel::setValue(const QString &key, const QVariant &value)
{
    for (const PropertyInfo &info : propertyInfos()) {
        if (info.key == key) {
            setValue(info, value);
            return;
        }
    }
}

// Whatever the value, the property is written, so the old content does not survive a failed
// conversion: "abc" set on an int property holding 7 leaves 0. To keep the old content, as for a
// key missing from the JSON, the caller must not call this at all.
void BaseModel::setValue(const PropertyInfo &info, const QVariant &value)
{
    const QMetaType type = info.type;
    if (value.metaType() == type) {
        info.property.writeOnGadget(gadget(), value);
        return;
    }
    if (value.isValid() && !JsonValues::isNullMarker(value)) {
        if (const std::optional<QVariant> converted = coerce(value, type, info.pointerClass, info.listClass)) {
            info.property.writeOnGadget(gadget(), *converted);
            return;
        }
    }
    // Nothing, a null or an unusable value: lists, dictionaries and numbers become empty or
    // 0, everything else its empty value.
    // A QVariant property takes the written variant itself, so "nothing" is an invalid one.
    info.property.writeOnGadget(gadget(), type.id() == QMetaType::QVariant ? QVariant() : QVariant(type));
}

QJsonObject BaseModel::toJSONDictionary() const
{
    return JRNJSONAdapter::JSONDictionaryFromModel(*this);
}

// The lookup uses the virtual metaObject(), so it finds the class of the actual object even
// through a BaseModel reference.
const ModelClass *BaseModel::modelClass() const
{
    return ModelClass::forMetaObject(metaObject());
}
