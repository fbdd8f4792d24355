/*
 * Reads the entries and the total out of either shape of the experience answer, leaning on Qt's
 * JSON conversions, which give empty values instead of failing.
 */
#include "mine/data/ExpAnswerShape.h"

#include <QJsonObject>

namespace ExpAnswerShape {

QJsonArray records(const QJsonValue &answer)
{
    if (answer.isArray())
        return answer.toArray();
    return answer.toObject().value(QLatin1String("records")).toArray();
}

std::optional<qint64> total(const QJsonValue &answer)
{
    const QJsonValue total = answer.toObject().value(QLatin1String("total_exp"));
    if (!total.isDouble() && !total.isString())
        return std::nullopt;
    // Text that is no whole number gives 0, not none.
    return total.isDouble() ? qint64(total.toDouble()) : total.toString().toLongLong();
}

} // namespace ExpAnswerShape
