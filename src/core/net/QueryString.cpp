/*
 * Flattens a parameter map into percent-encoded pairs joined by "&". encode hands each entry to
 * append, which recurses through maps and lists, lengthening the key at each level, until
 * valueText turns a single value into text. For example, {"a": {"b": [1, 2]}} becomes
 * a%5Bb%5D%5B%5D=1&a%5Bb%5D%5B%5D=2.
 */
#include "core/net/QueryString.h"

#include "core/model/JsonValues.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

QByteArray percentEncode(const QString &text)
{
    // Everything but the unreserved characters, so "&", "=", "+" and "/" in values survive.
    return QUrl::toPercentEncoding(text);
}

// The key stays unencoded through the recursion and is encoded once at the end; encoding it at
// each level would escape the percent signs again. An empty map or list adds no pair, so its key
// is absent from the result.
void append(QList<QByteArray> &pairs, const QString &key, const QVariant &value)
{
    const int id = value.metaType().id();
    if (id == QMetaType::QVariantMap || id == QMetaType::QVariantHash) {
        const QVariantMap map = value.toMap();
        QStringList keys = map.keys();
        std::sort(keys.begin(), keys.end());
        for (const QString &sub : keys)
            append(pairs, key + QLatin1Char('[') + sub + QLatin1Char(']'), map.value(sub));
        return;
    }
    if (id == QMetaType::QVariantList || id == QMetaType::QStringList) {
        for (const QVariant &item : value.toList())
            append(pairs, key + QLatin1String("[]"), item);
        return;
    }
    pairs.append(percentEncode(key) + '=' + percentEncode(QueryString::valueText(value)));
}

} // namespace

namespace QueryString {

QString valueText(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // Whole numbers lose their fraction, so 3.0 gives "3". The bound lies below 2^53 (about
        // 9.007e15), up to which a double holds every integer exactly, and keeps the cast to
        // qint64 in range.
        if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 9.0e15)
            return QString::number(qint64(number));
        // 17 significant digits let a finite double be read back unchanged, at the price of 0.1
        // becoming 0.10000000000000001.
        return QString::number(number, 'g', 17);
    }
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QLatin1String(JsonValues::kDateTimeFormat));
    default:
        break;
    }
    if (value.canConvert<QString>() && value.metaType().id() != QMetaType::QVariantMap)
        return value.toString();
    const QJsonValue json = JsonValues::toJson(value);
    if (json.isObject())
        return QString::fromUtf8(QJsonDocument(json.toObject()).toJson(QJsonDocument::Compact));
    if (json.isArray())
        return QString::fromUtf8(QJsonDocument(json.toArray()).toJson(QJsonDocument::Compact));
    return json.toVariant().toString();
}

QByteArray encode(const QVariantMap &parameters)
{
    QList<QByteArray> pairs;
    // QVariantMap iterates in ascending key order already.
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        append(pairs, it.key(), it.value());
    return pairs.join('&');
}

} // namespace QueryString
