#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// Typed reading of values out of nested dictionaries (server answers, script-bridge
// messages, configuration) by a key path. Without an explicit separator both "." and "/"
// separate keys. A failed lookup gives nothing (an invalid QVariant, a null QString,
// std::nullopt) or the given default; nothing is reported. A JSON null is the variant
// holding std::nullptr_t.
namespace DictionaryPath {

QVariant objectAtPath(const QVariantMap &dictionary, const QString &path);
// Only `separator` separates keys; dots stay part of them. An empty separator means none given.
QVariant objectAtPath(const QVariantMap &dictionary, const QString &path, const QString &separator);

bool boolAtPath(const QVariantMap &dictionary, const QString &path, bool otherwise = false);
// A number as stored, a text's numeric start as a double (0 when it has none), or an
// invalid QVariant.
QVariant numberAtPath(const QVariantMap &dictionary, const QString &path);
QVariant numberAtPath(const QVariantMap &dictionary, const QString &path, const QVariant &otherwise);
// A text as stored, a number's 32-bit integer part written out, or a null QString.
QString stringAtPath(const QVariantMap &dictionary, const QString &path);
QString stringAtPath(const QVariantMap &dictionary, const QString &path, const QString &otherwise);
std::optional<QVariantList> arrayAtPath(const QVariantMap &dictionary, const QString &path);
QVariantList arrayAtPath(const QVariantMap &dictionary, const QString &path, const QVariantList &otherwise);
std::optional<QVariantMap> dictAtPath(const QVariantMap &dictionary, const QString &path);
QVariantMap dictAtPath(const QVariantMap &dictionary, const QString &path, const QVariantMap &otherwise);

// The JSON text parsed: a QVariantMap, a QVariantList, or an invalid QVariant.
QVariant dictWithJsonString(const QString &json);

// A flat JSON-like text: every key and value quoted as its plain text, nothing escaped.
QString jsonString(const QVariantMap &dictionary);

// Stores the value, or the null marker when the value is absent.
void setAnyObject(QVariantMap &dictionary, const QString &key, const QVariant &value);

bool isNullMarker(const QVariant &value);
QVariant nullMarker();

} // namespace DictionaryPath
