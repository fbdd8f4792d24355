#pragma once

#include <QMetaType>
#include <QVariant>

#include <cstddef>

// What kind of value a QVariant holds, in the terms of JSON and property lists.
namespace VariantKind {

// Booleans and every integer and floating-point type.
inline bool isNumber(int metaTypeId)
{
    switch (metaTypeId) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

inline bool isNumber(const QVariant &value)
{
    return isNumber(value.metaType().id());
}

// The value that stands for a JSON null: a variant holding std::nullptr_t.
inline bool isNullMarker(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<std::nullptr_t>();
}

inline QVariant nullMarker()
{
    return QVariant::fromValue(nullptr);
}

} // namespace VariantKind
