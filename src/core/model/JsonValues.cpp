/*
 * Translates values between QJsonValue and QVariant. `shallow` converts one level and leaves
 * nested containers as JSON, while `toJson` calls itself for the items of lists and maps and asks
 * models for their own dictionary. `toJson` picks by built-in type id first, then tries the model
 * types, whose ids are assigned at run time, and leaves the rest to Qt's conversion.
 */
#include "core/model/JsonValues.h"

#include "core/model/BaseModel.h"
#include "platform/VariantKind.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QUrl>

#include <limits>

namespace JsonValues {

QVariant shallow(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        // Null gives the marker and undefined an invalid variant, so callers can tell a null value
        // from an absent one.
        return VariantKind::nullMarker();
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double: {
        // The smallest qint64 serves as the "not a whole number" answer: 3.0 becomes the integer
        // 3, while 3.5 yields the default and stays a double. A number equal to that minimum also
        // goes out as a double, which holds it exactly.
        constexpr qint64 notIntegral = std::numeric_limits<qint64>::min();
        const qint64 integer = value.toInteger(notIntegral);
        if (integer != notIntegral)
            return integer;
        return value.toDouble();
    }
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array:
        return value.toArray();
    case QJsonValue::Object:
        return value.toObject();
    case QJsonValue::Undefined:
        break;
    }
    return {};
}

bool isNullMarker(const QVariant &value)
{
    return VariantKind::isNullMarker(value);
}

QJsonValue toJson(const QVariant &value)
{
    if (!value.isValid() || isNullMarker(value))
        return QJsonValue::Null;
    const QMetaType type = value.metaType();
    switch (type.id()) {
    case QMetaType::QString: {
        const QString text = value.toString();
        // Only a null text becomes null; an empty but non-null one stays "".
        return text.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
    }
    case QMetaType::QDateTime: {
        const QDateTime date = value.toDateTime();
        return date.isValid() ? QJsonValue(date.toString(QLatin1String(kDateTimeFormat)))
                              : QJsonValue(QJsonValue::Null);
    }
    case QMetaType::QUrl: {
        const QUrl url = value.toUrl();
        return url.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(url.toString());
    }
    case QMetaType::QJsonValue:
        return value.toJsonValue();
    case QMetaType::QJsonObject:
        return value.toJsonObject();
    case QMetaType::QJsonArray:
        return value.toJsonArray();
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        QJsonArray array;
        // An item without a value is appended as null, not skipped, so the others keep their
        // positions.
        for (const QVariant &item : value.toList())
            array.append(toJson(item));
        return array;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        QJsonObject object;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object.insert(it.key(), toJson(it.value()));
        return object;
    }
    default:
        break;
    }
    // A variant's type is the exact pointer type it was made with, so the base pointer is tested
    // apart from the per-class pointers looked up next.
    if (type == QMetaType::fromType<ModelPtr>()) {
        const auto model = value.value<ModelPtr>();
        return model ? QJsonValue(model->toJSONDictionary()) : QJsonValue(QJsonValue::Null);
    }
    if (const ModelClass *cls = ModelClass::forPointerType(type)) {
        const ModelPtr model = cls->unwrap(value);
        return model ? QJsonValue(model->toJSONDictionary()) : QJsonValue(QJsonValue::Null);
    }
    if (const ModelClass *cls = ModelClass::forListType(type)) {
        QJsonArray array;
        // An empty pointer keeps its place in the array as null.
        for (const ModelPtr &model : cls->unwrapList(value))
            array.append(model ? QJsonValue(model->toJSONDictionary()) : QJsonValue(QJsonValue::Null));
        return array;
    }
    if (type == QMetaType::fromType<ModelList>()) {
        QJsonArray array;
        for (const ModelPtr &model : value.value<ModelList>())
            array.append(model ? QJsonValue(model->toJSONDictionary()) : QJsonValue(QJsonValue::Null));
        return array;
    }
    return QJsonValue::fromVariant(value);
}

} // namespace JsonValues
