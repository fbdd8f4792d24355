#pragma once

#include <QJsonValue>
#include <QVariant>

// Conversions between JSON values and the QVariants that model properties, parameters and
// transformers use.
namespace JsonValues {

// A JSON value as a QVariant without converting containers: objects stay QJsonObject,
// arrays QJsonArray, null becomes a std::nullptr_t variant, integral numbers qint64.
QVariant shallow(const QJsonValue &value);

// True for the variant that stands for a JSON null.
bool isNullMarker(const QVariant &value);

// A value as JSON: models become objects, null strings and absent values null, dates the
// wire form "yyyy-MM-dd HH:mm:ss".
QJsonValue toJson(const QVariant &value);

// The wire form of dates.
inline constexpr const char *kDateTimeFormat = "yyyy-MM-dd HH:mm:ss";

} // namespace JsonValues
