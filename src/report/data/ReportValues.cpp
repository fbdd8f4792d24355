/*
 * Both conversions turn unusable input into a harmless result instead of an error: an invalid
 * QVariant for dates, "0" for numbers.
 */
#include "report/data/ReportValues.h"

#include <QDateTime>

#include <cmath>

namespace ReportValues {

ValueTransformer dateTransformer(const QString &format)
{
    // The lambdas copy the format because they outlive this call. Text must match it in full:
    // "09:05:30" fails against "HH:mm".
    ValueTransformer transformer;
    transformer.forward = [format](const QVariant &value) -> QVariant {
        if (value.metaType().id() != QMetaType::QString)
            return {};
        const QDateTime date = QDateTime::fromString(value.toString(), format);
        return date.isValid() ? QVariant(date) : QVariant();
    };
    transformer.reverse = [format](const QVariant &value) -> QVariant {
        const QDateTime date = value.toDateTime();
        return date.isValid() ? QVariant(date.toString(format)) : QVariant();
    };
    return transformer;
}

QString plainNumberText(double value)
{
    // Covers NaN and both infinities.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Below 1e15 a whole double converts to qint64 exactly: 3.0 gives "3", while 2.50 goes on to
    // give "2.5".
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

} // namespace ReportValues
