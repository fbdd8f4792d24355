/*
 * Walks nested QVariantMaps along a key path and converts the value it reaches. The typed readers
 * all look up through the two-argument objectAtPath, which turns dots into slashes and hands over
 * to the overload with a separator, where the walk itself is done. Readers that take a default
 * mostly call their plain twin and replace only its "nothing" answer. The remaining functions turn
 * JSON text into variants, write a flat text back and store null markers; no state is kept between
 * calls.
 */
#include "toolkit/foundation/DictionaryPath.h"

#include "platform/VariantKind.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <limits>

namespace {

bool isDictionary(const QVariant &value)
{
    return value.metaType().id() == QMetaType::QVariantMap;
}

// A QStringList counts too; toList() turns it into a list of string variants.
bool isList(const QVariant &value)
{
    const int id = value.metaType().id();
    return id == QMetaType::QVariantList || id == QMetaType::QStringList;
}

// The integer part of a number, as a 64-bit value; fractions are cut toward zero.
qint64 integerPart(const QVariant &number)
{
    if (number.metaType().id() == QMetaType::Double || number.metaType().id() == QMetaType::Float) {
        const double value = number.toDouble();
        if (!std::isfinite(value))
            return 0;
        // Casting a double outside the 64-bit range is undefined, so values from 9.2e18 up, just
        // below the true limit of about 9.223e18, become the limits themselves. NaN and infinity
        // have already answered 0.
        if (value >= 9.2e18 || value <= -9.2e18)
            return value > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
        return qint64(value);
    }
    return number.toLongLong();
}

// Reads the numeric start of a text the way a floating-point reading does: leading blanks
// skipped, then sign, digits, fraction and exponent; no numeric start reads 0.
double leadingNumber(const QString &text)
{
    // Anchored at the start only, so trailing text is ignored: " 12.5kg" reads 12.5, "-3e2x" reads
    // -300 and "kg12" has no match.
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?))"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return 0.0;
    const double value = match.captured(1).toDouble();
    // An exponent too large for a double, as in "1e999", reads 0 rather than infinity.
    return std::isfinite(value) ? value : 0.0;
}

QString plainText(const QVariant &value)
{
    if (DictionaryPath::isNullMarker(value))
        return QStringLiteral("<null>");
    // Booleans read from JSON are numbers on the wire's side and are written as such.
    if (value.metaType().id() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (isDictionary(value) || isList(value))
        return QString::fromUtf8(QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact));
    return value.toString();
}

} // namespace

namespace DictionaryPath {

bool isNullMarker(const QVariant &value)
{
    return VariantKind::isNullMarker(value);
}

QVariant nullMarker()
{
    return VariantKind::nullMarker();
}

QVariant objectAtPath(const QVariantMap &dictionary, const QString &path, const QString &separator)
{
    // The two-argument overload comes back here with "/", so this does not recurse further.
    if (separator.isEmpty())
        return objectAtPath(dictionary, path);
    const QStringList raw = path.split(separator);
    // Trailing empty parts are dropped first: "a/b/" splits into "a", "b" and "", leaving last at
    // 1. A path that is empty or only separators leaves no key and finds nothing.
    qsizetype last = raw.size() - 1;
    while (last >= 0 && raw.at(last).isEmpty())
        --last;
    if (last < 0)
        return {};
    // A path that ends with a separator names the dictionary reached on the way.
    const bool endsWithSeparator = last < raw.size() - 1;
    QVariantMap current = dictionary;
    for (qsizetype i = 0; i <= last; ++i) {
        const QString &key = raw.at(i);
        // Leading and doubled separators are skipped, so "/a//b" reads like "a/b".
        if (key.isEmpty())
            continue;
        const auto it = current.constFind(key);
        if (it == current.constEnd())
            return {};
        // The last key may hold a value of any kind. After a trailing separator it must pass the
        // dictionary check below instead, so "a/b/" finds nothing when b is a number.
        if (i == last && !endsWithSeparator)
            return it.value();
        if (!isDictionary(it.value()))
            return {};
        current = it.value().toMap();
    }
    return current;
}

QVariant objectAtPath(const QVariantMap &dictionary, const QString &path)
{
    QString normalised = path;
    // "a.b/c" becomes "a/b/c", so a key that itself contains a dot or slash can only be reached by
    // giving another separator.
    normalised.replace(QLatin1Char('.'), QLatin1Char('/'));
    return objectAtPath(dictionary, normalised, QStringLiteral("/"));
}

bool boolAtPath(const QVariantMap &dictionary, const QString &path, bool otherwise)
{
    const QVariant value = objectAtPath(dictionary, path);
    // A stored null answers false even when the default is true; the default is for missing values
    // and kinds not handled below.
    if (isNullMarker(value))
        return false;
    // The fraction is cut before the test, so 0.5 is false.
    if (VariantKind::isNumber(value))
        return integerPart(value) != 0;
    if (value.metaType().id() == QMetaType::QString) {
        const QString text = value.toString();
        if (text == QLatin1String("1"))
            return true;
        // Only the first letter counts: "yes" and "True" are true, while "no", "0" and an empty
        // text are false without consulting the default.
        return text.startsWith(QLatin1Char('y')) || text.startsWith(QLatin1Char('Y'))
               || text.startsWith(QLatin1Char('t')) || text.startsWith(QLatin1Char('T'));
    }
    return otherwise;
}

QVariant numberAtPath(const QVariantMap &dictionary, const QString &path)
{
    const QVariant value = objectAtPath(dictionary, path);
    if (VariantKind::isNumber(value))
        return value;
    if (value.metaType().id() == QMetaType::QString) {
        // A text that is not numeric gives 0, never nothing.
        return leadingNumber(value.toString());
    }
    return {};
}

QVariant numberAtPath(const QVariantMap &dictionary, const QString &path, const QVariant &otherwise)
{
    const QVariant number = numberAtPath(dictionary, path);
    // A text without a numeric start has already become 0, so it does not fall back to the
    // default.
    return number.isValid() ? number : otherwise;
}

QString stringAtPath(const QVariantMap &dictionary, const QString &path)
{
    const QVariant value = objectAtPath(dictionary, path);
    if (VariantKind::isNumber(value))
        return QString::number(qint32(integerPart(value)));
    if (value.metaType().id() == QMetaType::QString)
        return value.toString();
    return {};
}

QString stringAtPath(const QVariantMap &dictionary, const QString &path, const QString &otherwise)
{
    const QString text = stringAtPath(dictionary, path);
    // Tests for null, not empty, so a stored text that is empty but not null is kept instead of
    // the default.
    return text.isNull() ? otherwise : text;
}

// The optional keeps a stored empty list apart from a missing one, so the overload with a default
// returns the empty list as it is.
std::optional<QVariantList> arrayAtPath(const QVariantMap &dictionary, const QString &path)
{
    const QVariant value = objectAtPath(dictionary, path);
    if (isList(value))
        return value.toList();
    return std::nullopt;
}

QVariantList arrayAtPath(const QVariantMap &dictionary, const QString &path, const QVariantList &otherwise)
{
    return arrayAtPath(dictionary, path).value_or(otherwise);
}

std::optional<QVariantMap> dictAtPath(const QVariantMap &dictionary, const QString &path)
{
    const QVariant value = objectAtPath(dictionary, path);
    if (isDictionary(value))
        return value.toMap();
    return std::nullopt;
}

QVariantMap dictAtPath(const QVariantMap &dictionary, const QString &path, const QVariantMap &otherwise)
{
    return dictAtPath(dictionary, path).value_or(otherwise);
}

QVariant dictWithJsonString(const QString &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return {};
    if (document.isObject())
        return document.object().toVariantMap();
    if (document.isArray())
        return document.array().toVariantList();
    return {};
}

QString jsonString(const QVariantMap &dictionary)
{
    QStringList pairs;
    // QVariantMap iterates in key order, so the output order is stable: a = true and b = 2 give
    // {"a":"1","b":"2"}. Both texts go into one arg() call because chained calls would also
    // replace a "%2" occurring inside the key.
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it)
        pairs.append(QStringLiteral("\"%1\":\"%2\"").arg(it.key(), plainText(it.value())));
    return QLatin1Char('{') + pairs.join(QLatin1Char(',')) + QLatin1Char('}');
}

void setAnyObject(QVariantMap &dictionary, const QString &key, const QVariant &value)
{
    // An absent value does not remove the key: it overwrites what was there with the null marker,
    // which boolAtPath then reads as false whatever its default.
    dictionary.insert(key, value.isValid() ? value : nullMarker());
}

} // namespace DictionaryPath
