/*
 * Reduces ids of mixed types to one comparable form. integerValue() decides whether an id is a
 * number, and the other functions build on it, falling back to the text.
 */
#include "course/data/CourseIds.h"

#include "platform/VariantKind.h"

#include <cmath>

namespace CourseIds {

std::optional<qint64> integerValue(const QVariant &id)
{
    if (!id.isValid() || VariantKind::isNullMarker(id))
        return std::nullopt;
    const int type = id.metaType().id();
    if (type == QMetaType::Double || type == QMetaType::Float) {
        const double value = id.toDouble();
        // Beyond 2^53 a double no longer tells neighbouring integers apart.
        if (!std::isfinite(value) || value != std::floor(value) || std::fabs(value) > 9.0e15)
            return std::nullopt;
        return qint64(value);
    }
    // Tested before the general number case, so that true does not become id 1.
    if (type == QMetaType::Bool)
        return std::nullopt;
    if (VariantKind::isNumber(type))
        return id.toLongLong();
    if (type == QMetaType::QString || type == QMetaType::QByteArray) {
        bool ok = false;
        // The whole text must be a number: " 012 " gives 12, while "12a" and "12.0" stay texts.
        const qint64 value = id.toString().trimmed().toLongLong(&ok);
        if (ok)
            return value;
    }
    return std::nullopt;
}

bool same(const QVariant &a, const QVariant &b)
{
    const auto left = integerValue(a);
    const auto right = integerValue(b);
    if (left && right)
        return *left == *right;
    // A number never equals an id that does not read as one.
    if (left || right)
        return false;
    const QString leftText = text(a);
    // Two missing ids both give an empty text and must not count as the same course.
    return !leftText.isEmpty() && leftText == text(b);
}

QString key(const QVariant &id)
{
    if (const auto value = integerValue(id))
        return QString::number(*value);
    return text(id);
}

QString text(const QVariant &id)
{
    if (const auto value = integerValue(id))
        return QString::number(*value);
    if (!id.isValid() || VariantKind::isNullMarker(id))
        return {};
    return id.toString();
}

} // namespace CourseIds
