/*
 * Builds the two-way value converters for record fields, as pairs of closures that hold no outside
 * state except a copy of the accepted kinds. Unreadable input gives an empty value for a date and
 * 0 for a kind, never an error.
 */
#include "qa/data/QARecordValues.h"

#include "core/model/JsonValues.h"

#include <QDateTime>

#include <cmath>

namespace QARecordValues {

ValueTransformer dateTransformer()
{
    ValueTransformer transformer;
    transformer.forward = [](const QVariant &value) -> QVariant {
        if (value.metaType().id() != QMetaType::QString)
            return {};
        const QDateTime date = QDateTime::fromString(value.toString(), QLatin1String(JsonValues::kDateTimeFormat));
        return date.isValid() ? QVariant(date) : QVariant();
    };
    transformer.reverse = [](const QVariant &value) -> QVariant {
        const QDateTime date = value.toDateTime();
        // A date held in UTC is moved to local time before it is written, because the text carries
        // no zone.
        return date.isValid() ? QVariant(date.toLocalTime().toString(QLatin1String(JsonValues::kDateTimeFormat)))
                              : QVariant();
    };
    return transformer;
}

ValueTransformer kindTransformer(const QList<quint64> &kinds)
{
    ValueTransformer transformer;
    transformer.forward = [kinds](const QVariant &value) -> QVariant {
        const int type = value.metaType().id();
        if (type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::Double) {
            const double number = value.toDouble();
            // The sign and whole-number tests come before the cast, which is not defined for a
            // negative such as -3. With kinds 1 and 2, the number 2.0 reads as 2, while 2.5, 3 and
            // the text "2" read as 0.
            if (number >= 0 && number == std::floor(number) && kinds.contains(quint64(number)))
                return quint64(number);
        }
        return quint64(0);
    };
    transformer.reverse = [](const QVariant &value) -> QVariant { return value.toULongLong(); };
    return transformer;
}

} // namespace QARecordValues
