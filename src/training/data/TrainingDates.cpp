/*
 * Builds the two-way converter between the service's date texts and QDateTime; both directions
 * answer an invalid QVariant when there is no valid date.
 */
#include "training/data/TrainingDates.h"

#include <QDateTime>

namespace TrainingDates {

ValueTransformer transformer(const QString &pattern)
{
    ValueTransformer result;
    // The pattern must fit the whole text: "HH:mm" at its end does not accept a time such as
    // 09:30:15.
    result.forward = [pattern](const QVariant &value) -> QVariant {
        if (value.metaType().id() != QMetaType::QString)
            return {};
        const QDateTime date = QDateTime::fromString(value.toString(), pattern);
        return date.isValid() ? QVariant(date) : QVariant();
    };
    result.reverse = [pattern](const QVariant &value) -> QVariant {
        const QDateTime date = value.toDateTime();
        return date.isValid() ? QVariant(date.toString(pattern)) : QVariant();
    };
    return result;
}

} // namespace TrainingDates
