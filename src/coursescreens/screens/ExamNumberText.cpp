/*
 * Turns a service number held in a variant into display text, dropping the fraction of whole
 * values.
 */
#include "coursescreens/screens/ExamNumberText.h"

#include <cmath>

namespace ExamNumberText {

QString decimalText(const QVariant &number)
{
    if (!number.isValid() || number.isNull())
        return QStringLiteral("0");
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok)
        return number.toString();
    // Below 1e15 the cast to qint64 cannot overflow: 90.0 gives "90".
    if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

} // namespace ExamNumberText
