/*
 * Reads loosely typed ids as a qint64 held in a QVariant and answers an invalid QVariant for
 * whatever is not a whole number. The transformer wraps that reading for the models and passes ids
 * back out unchanged.
 */
#include "core/account/AccountValues.h"

#include <cmath>

namespace AccountValues {

QVariant idNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::Double: {
        const double number = value.toDouble();
        // Casting a double outside the qint64 range is undefined, so the bound stays just under
        // 2^63 (about 9.22e18); the floor test turns away fractions such as 12.5.
        if (!std::isfinite(number) || number != std::floor(number) || std::fabs(number) >= 9.2e18)
            return {};
        return qint64(number);
    }
    case QMetaType::QString: {
        bool ok = false;
        const qint64 number = value.toString().trimmed().toLongLong(&ok);
        return ok ? QVariant(number) : QVariant();
    }
    default:
        return {};
    }
}

ValueTransformer idTransformer()
{
    ValueTransformer transformer;
    transformer.forward = [](const QVariant &value) { return idNumber(value); };
    transformer.reverse = [](const QVariant &value) { return value; };
    return transformer;
}

} // namespace AccountValues
